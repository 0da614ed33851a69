#pragma once

#include <optional>
#include <vector>

#include "platform/animal/animal.h"
#include "platform/animal/joystick.h"

namespace brindlemoor::ui {
class Control;
}

namespace brindlemoor::animal {

/// Puts the animal on its object under the player's thumbs. The joystick points where to go as seen by the main camera;
/// an animal that is always forward is steered by the joystick's x alone. Every control is optional, and the buttons
/// bring their own stand-in `keys`. It gives orders only while a control is in use, so others may drive in between.
class PlayerInput : public scene::Component {
 public:
  Ref<Joystick> joystick;
  std::vector<Ref<ui::Control>> sprintButtons;  ///< It sprints while one is held.
  std::vector<Ref<ui::Control>> jumpButtons;    ///< It jumps when one goes down.
  float steeringGain = 1;                       ///< Multiplies the joystick's x while always forward.

 private:
  void onFrame() override;
  void onDisable() override;
  void steer(Animal& animal, Vec2 push);

  std::optional<float> heldYaw;  ///< Of the view, when the stick came to where it is held.
  Vec2 heldPush;
  bool wasSteering = false;
  bool wasSprinting = false;
  bool wasJumping = false;
};

}  // namespace brindlemoor::animal
