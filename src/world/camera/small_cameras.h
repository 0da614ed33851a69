#pragma once

#include "platform/camera_rig/free_look.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

class GameManager;

/// Trails a target at a fixed height above the world's zero.
class SmoothCameraFollow : public scene::Component {
 public:
  Ref<scene::Object> target;
  float distance = 6;
  float height = 3;
  float smoothTime = 0.25f;
  float y = 0;  ///< How far above its own height it looks.

 private:
  void onLateFrame() override;

  Vec3 velocity;
};

/// Sets how steeply the free-look rig looks down, and can keep the player from changing it.
class CameraYControl : public scene::Component {
 public:
  Ref<camera_rig::FreeLook> freeLookCam;
  float yAxisValue = 0.5f;
  bool overrideInput = true;

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

/// Narrows the free-look rig's lens for the foal.
class KidCameraSet : public scene::Component {
 public:
  Ref<camera_rig::FreeLook> freeLookCam;

 private:
  void onFirstFrame() override;
};

/// An opening shot that switches itself off after 5 s.
class LastCamera : public scene::Component {
 public:
  Ref<GameManager> Gm;

 private:
  void onFirstFrame() override { startRoutine(holdShot()); }
  scene::Routine holdShot();
};

/// Marks the object that stands for the minimap's view.
class MapCamera : public scene::Component {};

}  // namespace brindlemoor
