#pragma once

#include "presentation/ui_animation.h"

namespace brindlemoor {

/// Plays a list of UI animations as one.
class AnimationSequenceBase : public scene::Component {
 public:
  using AnimationList = std::vector<Ref<UIAnimationBase>>;

  /// Returns the tween of each animation.
  virtual std::vector<tween::Tween> AnimateSequence() = 0;
  /// The first read takes the animations over: they no longer start themselves.
  const AnimationList& Animations();

  UIAnimationBase::AnimationPlayType PlayType = UIAnimationBase::AnimationPlayType::OnEnable;
  AnimationList animations;
  scene::Event<> OnSequenceStart;  ///< In place of the first animation's own start event.
  scene::Event<> OnSequenceEnd;    ///< In place of the last animation's own end event.

 private:
  bool typeChanged = false;
};

/// Splits its duration evenly over its animations, in list order.
class LinearSequence : public AnimationSequenceBase {
 public:
  std::vector<tween::Tween> AnimateSequence() override;

  void AddAllChilds() { animations = GetAllChildren(); }
  void AddAllChildsIncludingSubChilds() { animations = GetAllChildrenAndSubChildren(); }
  /// The first animation of each direct child that has one.
  AnimationList GetAllChildren() const;
  /// Every animation on its object and below it, inactive ones included.
  AnimationList GetAllChildrenAndSubChildren() const { return object().getAllInChildren<UIAnimationBase>(); }

  float Duration = 0.3f;
  float Delay = 0.05f;

 private:
  void onCreate() override;
  void onEnable() override;
  void SetupSequence();

  bool SequenceSetUp = false;
};

}  // namespace brindlemoor
