/*
 * Hands a source's calls on to the scene's Mixer, which gets the source itself each time. Starting
 * a sound needs a non-empty clip and a source that can sound; stopping and asking do not.
 */
#include "platform/audio/source.h"

#include "platform/audio/mixer.h"
#include "platform/scene/scene.h"

namespace brindlemoor::audio {

void Source::play() {
  if (clip && canSound()) scene::service<Mixer>().playMain(*this);
}

void Source::playOneShot(const Clip& oneShot, float volumeScale) {
  if (oneShot && canSound()) scene::service<Mixer>().playOneShot(*this, oneShot, volumeScale);
}

void Source::stop() { scene::service<Mixer>().stop(*this); }

bool Source::isPlaying() const { return scene::service<Mixer>().isPlaying(*this); }

void Source::onEnable() {
  if (playOnEnable) play();
}

bool Source::canSound() const { return enabled() && object().activeInHierarchy(); }

}  // namespace brindlemoor::audio
