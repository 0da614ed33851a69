#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace brindlemoor::audio {

/// Plays clips, on real time. It is silent while disabled or inactive, and switching it off ends all its sounds.
class Source : public scene::Component {
 public:
  /// Starts `clip` from its beginning.
  void play();
  /// Plays a clip once, over whatever else is sounding, at `volume` times `volumeScale`. An empty one does nothing.
  void playOneShot(const Clip& oneShot, float volumeScale = 1);
  /// Ends `clip` and every one-shot.
  void stop();
  /// `clip` or a one-shot is sounding.
  bool isPlaying() const;

  Clip clip;  ///< A change counts from the next `play`, as does one of `loop`.
  bool loop = false;
  bool playOnEnable = true;
  float volume = 1;  ///< 0..1.
  float range = 0;   ///< Metres from the main camera at which it has faded to nothing; 0 is heard everywhere alike.

 private:
  void onEnable() override;
  void onDisable() override { stop(); }
  bool canSound() const;
};

}  // namespace brindlemoor::audio
