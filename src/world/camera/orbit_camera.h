#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// Follows the farmer from behind, turns with the look area, and turns him its way while he moves.
class OrbitCamera : public scene::Component {
 public:
  Ref<scene::Object> target;
  float targetHeight = 1.2f;
  float targetSide = -0.15f;
  float distance = 4;
  float xSpeed = 250;
  float ySpeed = 120;
  float yMinLimit = -10;
  float yMaxLimit = 70;
  float x = 0;  ///< Yaw.
  float y = 0;  ///< Pitch.

 protected:
  void onCreate() override;
  void follow();

 private:
  void onFrame() override;
};

/// The main camera on foot, which tasks can borrow and hand back.
class RPGCamera : public OrbitCamera {
 public:
  static inline Ref<RPGCamera> Instance;

  /// Glides behind the player, then shows his touch buttons.
  void StartRotating();
  /// Fixes where, relative to the player, every glide ends.
  void Initialize();

  bool isTransitioning = true;  ///< True while it follows, and false while it glides.

 private:
  void onCreate() override;
  void onLateFrame() override;

  Ref<scene::Object> Player;
  Ref<scene::Object> tempTarget;
  float transitionDuration = 2;
};

/// An orbit camera that only ever follows.
class rpgcamera : public OrbitCamera {
  void onLateFrame() override { follow(); }
};

/// Glides the orbit camera on its object to a pose, and lets it follow on from there.
class CameraPositionChanger : public scene::Component {
 public:
  static inline Ref<CameraPositionChanger> Instance;

  void MoveToPositionAndRotate();

  Ref<scene::Object> TargetPosition;
  float moveDuration = 1;

 private:
  void onCreate() override { Instance = this; }
};

}  // namespace brindlemoor
