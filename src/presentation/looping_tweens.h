#pragma once

// Components that keep something turning, circling or flowing.

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

namespace render {
class Renderer;
}

/// Turns an object between two rotations for as long as it is enabled, on real time.
class RotateAnimation : public scene::Component {
 public:
  Vec3& InitialRotation() { return initialRotation; }
  Vec3& FinalRotation() { return finalRotation; }
  float& Duration() { return duration; }
  float& Wait() { return wait; }
  tween::Ease& EaseType() { return easeType; }
  tween::Loop& LoopType() { return loopType; }

  Ref<scene::Object> objectToAnimate;  ///< Its own object when unset.
  Vec3 initialRotation;
  Vec3 finalRotation;  ///< Reached the shortest way: for a full spin, loop a quarter turn incrementally.
  float duration = 1;
  float wait = 0;
  tween::Ease easeType = tween::Ease::Linear;
  tween::Loop loopType = tween::Loop::Restart;

 private:
  void onEnable() override;
  void onDisable() override;

  tween::Tween rotationTween;
};

/// Spins an icon, on game time.
class UIRotatorIcon : public scene::Component {
 public:
  Ref<ui::Image> rotatingImage;
  float rotationDuration = 2;
  bool clockwise = true;  ///< Towards +360 degrees, which on the screen is against the hands of a clock.

 private:
  void onFirstFrame() override;
};

/// Moves its object round the corners of a level rectangle about its starting point, on game time.
class LightRectPopupMover : public scene::Component {
 public:
  float width = 3;
  float height = 2;
  float duration = 0.5f;  ///< For each side.
  bool loop = true;

 private:
  void onFirstFrame() override;

  std::array<Vec3, 4> popupPositions;
};

/// Slides a texture of its object's own material along, on game time.
class WaterFlowScroller : public scene::Component {
 public:
  Vec2 flowSpeed{0.05f, 0};  ///< Texture widths a second.
  std::string texturePropertyName = "_BaseMap";

 private:
  void onFirstFrame() override;

  Ref<render::Renderer> rend;
};

}  // namespace brindlemoor
