#pragma once

#include <cstdint>

#include "platform/audio/clip.h"

namespace brindlemoor::audio {

using VoiceId = std::uint64_t;

/// Where the sound comes out. No call waits for a clip to be made.
class Speakers {
 public:
  virtual ~Speakers() = default;

  /// Starts making a clip's samples, if they are not there yet.
  virtual void prepare(const Clip& clip) = 0;
  /// False when the samples are still being made: ask again later.
  virtual bool start(VoiceId voice, const Clip& clip, bool loop, float volume) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setPaused(bool paused) = 0;
};

}  // namespace brindlemoor::audio
