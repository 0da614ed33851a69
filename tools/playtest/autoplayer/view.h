#pragma once

#include "platform/animal/player_input.h"
#include "platform/touch/touch.h"
#include "platform/ui/reach.h"
#include "playtest/autoplayer/sought.h"
#include "world/markers/icon_show.h"
#include "world/player/drive_modes.h"
#include "world/player/farmer.h"

namespace brindlemoor::playtest {

/// What a player sees on the screen. The interface is read a few times a second; the player and the camera each time.
class View {
 public:
  struct Button : ui::ReachableButton {
    double seenSince = 0;  ///< The real time from which it has been within reach.
  };

  void update();

  /// The foremost button within reach that has this object name or label, or null.
  const Button* button(std::string_view nameOrLabel) const;
  /// The same, once it has been there for long enough that a person would have read what it belongs to.
  const Button* settledButton(std::string_view nameOrLabel) const;
  /// How far a point is from the player, over the ground.
  float distanceTo(Vec3 point) const { return glm::length(math::flat(point - position)); }
  /// The scene, the player's place, the goal and the buttons, for a report.
  std::string describe() const;

  std::vector<Button> buttons;  ///< Those that a click would reach, from the back to the front.
  scene::Objects goals;         ///< The targets of the markers that are shown, nearest first.
  Ref<touch::StickBase> stick;  ///< The joystick that a finger would reach.
  Ref<scene::Object> player;    ///< Whoever is steered now.
  bool isOnFoot = false;
  Vec3 position;
  float yaw = 0;
  float speed = 0;  ///< Over the ground, since the last update.
  float cameraYaw = 0;

 private:
  void readButtons(const ui::Targets& targets);
  void readStage(const ui::Targets& targets);
  void followPlayer();

  double nextReading = 0;
  double updatedAt = 0;
  Sought<touch::StickBase> sticks;
  Sought<PlayerMove> farmers;
  Sought<animal::PlayerInput> riders;
  Sought<KestrinController> drives;
  Sought<IconShow> markers;
};

}  // namespace brindlemoor::playtest
