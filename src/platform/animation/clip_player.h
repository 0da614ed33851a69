#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"

namespace brindlemoor::animation {

/// Plays the clips of the `Animator` on its object one by one, each with a speed and a layer of its own.
/// Asking for the clip that is playing changes nothing, so it may be done in every frame.
class ClipPlayer : public scene::Component {
 public:
  void play(std::string_view clip);
  void crossFade(std::string_view clip, float seconds = 0.3f);
  bool isPlaying(std::string_view clip) const;

  void setSpeed(std::string_view clip, float speed);
  /// Until it ends, a clip hides whatever is asked for on a lower layer. All start on layer 0.
  void setLayer(std::string_view clip, int layer);

 private:
  struct Settings {
    float speed = 1;
    int layer = 0;
  };

  Settings settingsOf(std::string_view clip) const;

  std::map<std::string, Settings, std::less<>> settings;
};

}  // namespace brindlemoor::animation
