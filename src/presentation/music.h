#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
}

/// The music and sound switches with their buttons. The first child of each button is its "on" mark.
class AudioSwitches : public scene::Component {
 public:
  void music_handle();
  void Sound_handle();
  void music_on() { setMusic(true); }
  void music_off() { setMusic(false); }
  void sound_on() { setSound(true); }
  void sound_off() { setSound(false); }

  Ref<ui::Button> Music_b;
  Ref<ui::Button> Sounds_b;

 protected:
  void applySavedSwitches();

 private:
  /// May be empty.
  virtual Ref<audio::Source> musicSource() const = 0;
  void setMusic(bool on);
  void setSound(bool on);
};

/// The background music, played by the source on its object. It lives on across scenes until a newer one replaces it.
class MusicOn : public AudioSwitches {
 public:
  /// Starts another track, quietly, whatever the music switch says.
  void ChangeMusic(const audio::Clip& clip);

  static inline Ref<MusicOn> instance;
  static inline const Ref<MusicOn>& Instance = instance;
  audio::Clip newMusic;  ///< The track of the races and jump courses.

 private:
  void onFirstFrame() override;
  Ref<audio::Source> musicSource() const override { return get<audio::Source>(); }
};

/// The two switches on a settings panel.
class Setting_managment : public AudioSwitches {
 public:
  Ref<audio::Source> Music_source;
  bool mainscene = false;  ///< Switches the music player's source instead of the one on its own object.

 private:
  void onFirstFrame() override;
  Ref<audio::Source> musicSource() const override { return Music_source; }
};

}  // namespace brindlemoor
