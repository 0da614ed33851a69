/*
 * Reads the saved switch for each one-shot, so a change counts from the next sound on, and sets up
 * the first manager to last across scenes.
 */
#include "presentation/sound.h"

#include "flow/names.h"
#include "platform/store/store.h"

namespace brindlemoor {

bool isSoundOn() { return store::get(keys::sound) == 0; }

void playIfSoundOn(const Ref<audio::Source>& source, const audio::Clip& clip, float volume) {
  if (source && isSoundOn()) source->playOneShot(clip, volume);
}

void SoundManager::onFirstFrame() {
  if (Instance) return;
  Instance = this;
  object().add<audio::Source>();
  object().makePersistent();
}

}  // namespace brindlemoor
