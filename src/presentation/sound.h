#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// The player's sound switch, as it stands now.
bool isSoundOn();
/// Plays a clip once if the sound switch is on. Without a source or a clip it does nothing.
void playIfSoundOn(const Ref<audio::Source>& source, const audio::Clip& clip, float volume = 1);

/// The clips that every scene shares.
struct Sounds {
  audio::Clip Pick, Drop, Checkpoint, Coins, Action, Clap, Win, Fail, Buttonclick, Chicken;
};

/// Plays one-shot sounds for those who have no source of their own. The first one serves for the whole run.
class SoundManager : public scene::Component {
 public:
  void Play(const audio::Clip& clip) { playIfSoundOn(get<audio::Source>(), clip); }

  static inline Ref<SoundManager> Instance;
  std::shared_ptr<const Sounds> All_Sounds = std::make_shared<Sounds>();

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
