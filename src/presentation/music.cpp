/*
 * Keeps the music and sound switches, their button marks and the saved settings in step. Both
 * setters write the store, where 0 stands for on and 1 for off. Music acts directly on a source,
 * which each subclass supplies, while the sound switch is only saved here and is read again for
 * each sound played.
 */
#include "presentation/music.h"

#include "flow/names.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

constexpr float changedMusicVolume = 0.1f;

bool isMusicSavedOn() { return store::get(keys::music) == 0; }

// The music player outlives the menu that holds its buttons.
void showMark(const Ref<ui::Button>& button, bool on) {
  if (button) button->object().child(0).setActive(on);
}

}  // namespace

void AudioSwitches::music_handle() {
  const Ref<audio::Source> source = musicSource();
  // Flips what the source is really doing, since ChangeMusic can turn it on without touching the
  // saved switch.
  setMusic(source ? !source->enabled() : !isMusicSavedOn());
}

void AudioSwitches::Sound_handle() { setSound(!isSoundOn()); }

void AudioSwitches::applySavedSwitches() {
  setMusic(isMusicSavedOn());
  setSound(isSoundOn());
}

void AudioSwitches::setMusic(bool on) {
  if (const Ref<audio::Source> source = musicSource()) source->setEnabled(on);
  showMark(Music_b, on);
  store::set(keys::music, on ? 0 : 1);
}

void AudioSwitches::setSound(bool on) {
  showMark(Sounds_b, on);
  store::set(keys::sound, on ? 0 : 1);
}

void MusicOn::onFirstFrame() {
  applySavedSwitches();
  // The old player goes before the new one takes its place, so two tracks do not go on together.
  if (instance) instance->object().destroy();
  instance = this;
  object().makePersistent();
}

void MusicOn::ChangeMusic(const audio::Clip& clip) {
  audio::Source& source = *musicSource();
  source.setEnabled(false);
  source.clip = clip;
  source.volume = changedMusicVolume;
  source.setEnabled(true);
  // Covers the case where enabling the source did not start it.
  if (!source.isPlaying()) source.play();
  log::info("musicchanged");
}

void Setting_managment::onFirstFrame() {
  if (!mainscene) {
    Music_source = get<audio::Source>();
  } else if (MusicOn::instance) {
    Music_source = MusicOn::instance->get<audio::Source>();
  }
  // Comes last because setMusic needs the source chosen above.
  applySavedSwitches();
}

}  // namespace brindlemoor
