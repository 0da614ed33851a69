/*
 * Records where the object sits relative to a bone at rest, then puts it back there as the bone
 * moves. The record is made once, on the first frame, and following depends on it.
 */
#include "platform/animation/socket.h"

#include "platform/animation/animator.h"
#include "platform/animation/animators.h"
#include "platform/scene/scene.h"

namespace brindlemoor::animation {

void Socket::onEnable() { scene::service<Animators>().add(*this); }

void Socket::onFirstFrame() {
  const Ref<Animator> parent = object().parent() ? object().parent()->get<Animator>() : nullptr;
  const std::optional<int> index = parent ? parent->skeleton().find(boneName) : std::nullopt;
  if (!index) return log::warning("The parent of '{}' has no bone \"{}\".", object().name(), boneName);
  model = parent;
  bone = *index;
  // A child at height 2 on a bone at height 1.5 is kept as 0.5 above the joint.
  onBone = {object().localPosition() - parent->skeleton().bones[bone].position, object().localRotation()};
}

void Socket::follow() {
  // A child that has been given another parent is no longer moved.
  if (!model->isDrawn() || object().parent() != &model->object()) return;
  const Pose joint = model->posture().inModel(bone);
  object().setLocalPose({joint.position + joint.rotation * onBone.position, joint.rotation * onBone.rotation});
}

}  // namespace brindlemoor::animation
