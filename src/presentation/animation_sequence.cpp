/*
 * Plays a list of animations as one run: each child gets an equal share of the duration and a
 * start delay, then makes its own tween. The first call of Animations() also takes the play
 * trigger away from the children. Timing is worked out once, before the first play, so the list,
 * Duration and Delay must be set by then.
 */
#include "presentation/animation_sequence.h"

namespace brindlemoor {

using PlayTrigger = UIAnimationBase::AnimationPlayType;

const AnimationSequenceBase::AnimationList& AnimationSequenceBase::Animations() {
  if (!std::exchange(typeChanged, true)) {
    for (const auto& animation : animations) animation->PlayType = PlayTrigger::Controller;
  }
  return animations;
}

void LinearSequence::onCreate() {
  if (PlayType == PlayTrigger::Awake) AnimateSequence();
}

void LinearSequence::onEnable() {
  if (PlayType == PlayTrigger::OnEnable) AnimateSequence();
}

void LinearSequence::SetupSequence() {
  const AnimationList& all = Animations();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float share = Duration / float(all.size());
    // Three animations in 0.3 s with a Delay of 0.05 last 0.1 s each and start at 0.05, 0.15 and
    // 0.25.
    all[i]->Delay = share * float(i) + Delay;
    all[i]->Duration = share;
  }
  SequenceSetUp = true;
}

std::vector<tween::Tween> LinearSequence::AnimateSequence() {
  if (!SequenceSetUp) SetupSequence();
  std::vector<tween::Tween> tweens;
  for (const auto& animation : Animations()) tweens.push_back(animation->Animate());
  // front() and back() need at least one tween.
  if (tweens.empty()) return tweens;
  tweens.front().onStart(action([this] { OnSequenceStart(); }));
  tweens.back().onComplete(action([this] { OnSequenceEnd(); }));
  return tweens;
}

AnimationSequenceBase::AnimationList LinearSequence::GetAllChildren() const {
  AnimationList found;
  for (const scene::Object* child : object().children()) {
    if (const Ref<UIAnimationBase> animation = child->get<UIAnimationBase>()) found.push_back(animation);
  }
  return found;
}

}  // namespace brindlemoor
