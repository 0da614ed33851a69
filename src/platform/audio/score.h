#pragma once

#include <vector>

namespace brindlemoor::audio {

/// Music as notes, in General MIDI numbers.
struct Score {
  static constexpr int drumKit = -1;

  struct Note {
    float start = 0;  ///< Seconds.
    float length = 0;
    int key = 60;
    int velocity = 100;  ///< 1..127.
  };
  struct Track {
    int instrument = 0;  ///< A program from 0, or `drumKit`.
    float pan = 0;       ///< -1 is left, 1 right.
    std::vector<Note> notes;
  };

  std::vector<Track> tracks;  ///< At most 16.
};

/// Plays a score on sampled instruments, in a small hall: left and right in turn, at no particular level. Slow, and
/// safe on any thread. Silence where the instruments are not installed.
std::vector<float> perform(const Score& score, float seconds);

}  // namespace brindlemoor::audio
