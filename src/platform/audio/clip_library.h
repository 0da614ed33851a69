#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/clip.h"

namespace brindlemoor::audio {

/// A clip's samples. One that is the same on both sides is kept in half the room.
class Recording {
 public:
  explicit Recording(Samples samples);
  /// Left and right in turn: its own samples, or `spare` filled with them.
  const Samples& stereo(Samples& spare) const;

 private:
  Samples samples;
  bool mono = true;
};

/// Makes the samples of clips on a thread of its own, and keeps them by the clip's name.
class ClipLibrary {
 public:
  /// Puts a clip at the end of the queue.
  void prepare(const Clip& clip);
  /// The samples, which stay for the library's life. Null while they are not made: the clip then goes first.
  const Recording* find(const Clip& clip);

 private:
  void work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any queued;
  std::deque<Clip> waiting;
  std::map<std::string, Recording> made;
  std::jthread worker{[this](std::stop_token stop) { work(stop); }};
};

}  // namespace brindlemoor::audio
