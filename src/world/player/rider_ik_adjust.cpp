/*
 * Pins a rider's limbs to their targets by giving the animator a goal for each hand and foot and a
 * hint for each knee whenever its IK callback runs. Targets and weights are read afresh each time,
 * so moving targets are followed and a changed weight counts from the next call.
 */
#include "world/player/rider_ik_adjust.h"

#include "platform/animation/animator.h"

namespace brindlemoor {
namespace {

animation::IkGoal goalAt(const Ref<scene::Object>& target, Vec3 offset, float weight) {
  if (!target) return {};
  return {target->position() + target->rotation() * offset, target->rotation(), weight, weight};
}

}  // namespace

void RiderIKAdjust::onCreate() { animator = get<animation::Animator>(); }

void RiderIKAdjust::onAnimatorIk() {
  using enum animation::Limb;
  if (!animator) return;
  animator->setIkGoal(LeftHand, goalAt(leftHandTarget, leftHandOffset, handWeight));
  animator->setIkGoal(RightHand, goalAt(rightHandTarget, rightHandOffset, handWeight));
  animator->setIkGoal(LeftFoot, goalAt(leftFootTarget, leftFootOffset, footWeight));
  animator->setIkGoal(RightFoot, goalAt(rightFootTarget, rightFootOffset, footWeight));
  for (const auto& [leg, hint] : {std::pair(LeftFoot, leftKneeHint.get()), std::pair(RightFoot, rightKneeHint.get())}) {
    // A missing hint is sent with weight 0 instead of being skipped, so an earlier hint for that
    // knee does not stay in force.
    animator->setIkHint(leg, hint ? hint->position() : Vec3{}, hint ? kneeWeight : 0);
  }
}

}  // namespace brindlemoor
