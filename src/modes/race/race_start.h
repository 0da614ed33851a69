#pragma once

#include <array>

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// The wings of the start gates, which swing together.
class Doors : public scene::Component {
 public:
  void OpenDoors() { swingTo(leftOpenRot, rightOpenRot); }
  void CloseDoors() { swingTo(closedRot, closedRot); }
  void SetDoorsRotation(Quat rot);

  scene::Objects LeftDoors, RightDoors;
  float openAngle = 90;
  float openSpeed = 2;  ///< Per second.

 private:
  void onFirstFrame() override;
  void swingTo(Quat left, Quat right);
  scene::Routine LerpDoors(Quat leftTarget, Quat rightTarget);

  Quat leftOpenRot, rightOpenRot, closedRot;
};

/// What one race starts with.
struct LevelData {
  scene::Objects Opponents;  ///< Switched on in order as the gates open.
  Ref<Doors> LevelRaceStart;
  Ref<render::Camera> RaceStartCam;
};

/// Counts a race down, opens the gates and hands the player the reins.
class RaceStart_Mode3 : public scene::Component {
 public:
  static constexpr int wagonSlot = 7;

  /// The slot of a level, or -1 for one that is no race.
  static int GetLevelIndex(int gameID);
  void LetsRun();

  Ref<scene::Object> startPanel;
  std::array<LevelData, 8> levelData;
  int levelIndex = -1;
  Ref<scene::Object> CameraTarget_level13, Controls_level13;  ///< The wagon race's own.

 private:
  void onFirstFrame() override;
  scene::Routine countDown();

  Ref<ui::Text> countdownText;
};

/// The finish camera, which circles the horse once it is enabled.
class RotateCamera : public scene::Component {
 public:
  Ref<scene::Object> target;

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace brindlemoor
