#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace animation {
class Animator;
}

/// Keeps a rider's hands on the reins, feet in the stirrups and knees on the saddle. Every target is optional.
class RiderIKAdjust : public scene::Component {
 public:
  void EnableHandIK() { handWeight = 1; }
  void DisableHandIK() { handWeight = 0; }

  Ref<scene::Object> leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget, leftKneeHint, rightKneeHint;
  float handWeight = 1, footWeight = 1, kneeWeight = 1;
  Vec3 leftHandOffset, rightHandOffset, leftFootOffset, rightFootOffset;  ///< Along the target's axes.

 private:
  void onCreate() override;
  void onAnimatorIk() override;

  Ref<animation::Animator> animator;
};

}  // namespace brindlemoor
