#include "art/sound/sounds.h"

namespace brindlemoor::art {

const std::vector<audio::Clip>& allSounds() {
  static const std::vector<audio::Clip> clips = [] {
    std::vector<audio::Clip> all;
    for (int i = 0; i <= int(Sound::RacingTune); ++i) all.emplace_back("sound " + std::to_string(i), 1, nullptr);
    return all;
  }();
  return clips;
}

audio::Clip sound(Sound which) { return allSounds()[std::size_t(which)]; }

}  // namespace brindlemoor::art
