#pragma once

// Components that run one tween on their own object whenever it is shown. All run on real time.

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

/// Fills the image on its object.
class FillAmountTween : public scene::Component {
 public:
  bool playOnEnable = true;
  tween::Ease easeType = tween::Ease::Linear;
  float delay = 0;
  float duration = 1;
  float startValue = 0;
  float endValue = 1;

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void setFill(float amount);

  Ref<ui::Image> image;
};

/// The timing that the fading, moving and scaling components share.
class ValueTweenComponent : public scene::Component {
 public:
  tween::Ease EaseType = tween::Ease::Linear;
  float Delay = 0;
  float Time = 0;

 protected:
  void play(const tween::Tween& tween, bool pingPong = false);
};

/// Fades its element in from `startvalue`: the image or text on its object, or else everything below it.
class FadeTween : public ValueTweenComponent {
 public:
  float startvalue = 0;
  bool start = false;  ///< Fades in from `startvalue` at its first showing too.

 private:
  void onFirstFrame() override;
  void onEnable() override { play(fadeTo(1, Time)); }
  void onDisable() override { resetAlpha(); }
  void resetAlpha();
  tween::Tween fadeTo(float alpha, float duration);
};

/// Moves its element to an anchored position, and puts it back when disabled.
class MoveTween : public ValueTweenComponent {
 public:
  Vec3 FPosition;
  bool loop = false;  ///< To and fro for ever.
  bool onstart = false;

 private:
  void onFirstFrame() override;
  void onEnable() override { move(); }
  void onDisable() override;
  void move();

  std::optional<Vec3> Sposition;
};

/// Scales its object to `FScale`, and back to `Sscale` when disabled.
class ScaleTween : public ValueTweenComponent {
 public:
  Vec3 Sscale;
  Vec3 FScale;
  bool Loop = false;   ///< To and fro for ever.
  bool start = false;  ///< Starts over from `Sscale` at its first frame.

 private:
  void onFirstFrame() override;
  void onEnable() override { scale(); }
  void onDisable() override;
  void scale() { play(tween::scale(*this, object(), FScale, Time), Loop); }
};

}  // namespace brindlemoor
