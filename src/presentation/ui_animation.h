#pragma once

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

namespace ui {
class Image;
class Rect;
class Text;
}  // namespace ui

/// A way for a UI element to make its entrance. All run on real time, so they play in full during a pause.
class UIAnimationBase : public scene::Component {
 public:
  enum class AnimationPlayType { Controller, OnEnable, Script, Awake };
  enum class AnimationDirection {
    TopRight,
    TopCenter,
    TopLeft,
    MiddleLeft,
    MiddleRight,
    Center,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Bottom,
    Right,
    Left,
    Top,
  };

  /// Plays from the start. Without its target it logs an error and returns an empty handle.
  virtual tween::Tween Animate() = 0;
  /// Finds the target and records its rest state.
  virtual void SetUpAnimation() = 0;
  /// Cancels its own tween and those bound to its object.
  virtual void Stop();

  AnimationPlayType PlayType = AnimationPlayType::OnEnable;
  float Duration = 0.3f;
  float Delay = 0.05f;
  scene::Event<> OnAnimationStart;
  scene::Event<> OnAnimationEnd;

 protected:
  /// Gives a tween this animation's delay, clock and events.
  tween::Tween play(const tween::Tween& tween);
  tween::Tween reportMissing(std::string_view target) const;

 private:
  void onCreate() override;
  void onEnable() override;

  tween::Tween playing;
};

/// Flies its element in from outside the canvas, to where it stood at the first play.
class FlyAnimation : public UIAnimationBase {
 public:
  tween::Tween Animate() override;
  void SetUpAnimation() override;

  AnimationDirection fromDirection = AnimationDirection::Top;
  tween::Ease TweenType = tween::Ease::OutBack;
  float startOffset = 200;  ///< How much further out it starts, from `Top`, `Bottom`, `Left` and `Right` only.

 private:
  Vec2 ApplyOffset(Vec2 position) const;
  void moveToStart();

  Vec2 initialAnchoredPosition;
  Ref<ui::Rect> rectTransform;
  bool setUp = false;
};

/// Fades the image on its object.
class LerpAlphaAnimation : public UIAnimationBase {
 public:
  tween::Tween Animate() override;
  void SetUpAnimation() override;

  float initialAlpha = 0;
  float finalAlpha = 1;

 private:
  Ref<ui::Image> image;
};

/// Pops its object from `startScale` to the scale it had at the first play.
class ScaleAnimation : public UIAnimationBase {
 public:
  tween::Tween Animate() override;
  void SetUpAnimation() override;
  void PlayEnableAnimation() { Animate(); }
  /// Shrinks back to `startScale`.
  void PlayDisableAnimation(std::function<void()> onComplete = {});

  tween::Ease TweenType = tween::Ease::OutBack;
  Vec3 startScale;
  bool loop = false;  ///< Pulses between the two scales for ever.

 private:
  Vec3 initialLocalScale;
  bool setup = false;
};

/// Types a text into the label on its object.
class WriteTextAnimation : public UIAnimationBase {
 public:
  tween::Tween Animate() override;
  void SetUpAnimation() override;

  tween::Ease TweenType = tween::Ease::OutBack;
  std::string textToWrite;

 private:
  Ref<ui::Text> textComponent;
};

struct RectTransformUtilities {
  /// The local position at which an element lies just outside that side of its canvas.
  static Vec2 GetLocalPosition(UIAnimationBase::AnimationDirection direction, const ui::Rect& rectTransform);
  /// A linear tween, bound to the element, from where it is anchored now.
  static tween::Tween AnchoredPositionMove(ui::Rect& rectTransform, Vec2 to, float time);
};

}  // namespace brindlemoor
