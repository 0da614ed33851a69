/*
 * Keeps bones as joint positions at rest and poses as differences from that rest, each in the axes
 * of the bone's parent. Places in the model come from walking up the parents, or, for skinning,
 * from one pass down the list. Inverse kinematics works in the model's space and writes its result
 * back as rotations relative to the parent.
 */
#include "platform/animation/skeleton.h"

namespace brindlemoor::animation {
namespace {

/// The axes of a bone that runs `along` and swings about `hinge`.
Quat boneAxes(Vec3 along, Vec3 hinge) { return math::lookRotation(along, hinge); }

Vec3 offsetFromParent(const Skeleton& skeleton, int bone) {
  const Bone& joint = skeleton.bones[bone];
  // Plain subtraction is enough, since at rest all bones share the model's axes.
  return joint.parent < 0 ? joint.position : joint.position - skeleton.bones[joint.parent].position;
}

}  // namespace

int Skeleton::add(std::string name, int parent, Vec3 position) {
  bones.push_back({std::move(name), parent, position});
  return int(bones.size()) - 1;
}

std::optional<int> Skeleton::find(std::string_view name) const {
  // Of two bones with the same name, the earlier one is found.
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return int(found - bones.begin());
}

void Posture::reset() { std::ranges::fill(poses, BonePose{}); }

Pose Posture::inModel(int bone) const {
  Pose pose;
  // Goes from the bone up to the root, and each step carries the pose gathered so far into the
  // axes of the next parent. Scale is left out, as it does not pass to children.
  for (int at = bone; at >= 0; at = rig->bones[at].parent) {
    pose.position = offsetFromParent(*rig, at) + poses[at].offset + poses[at].rotation * pose.position;
    pose.rotation = poses[at].rotation * pose.rotation;
  }
  return pose;
}

// Takes the parent's rotation as it is now, so in a chain the parent has to be set before the
// child.
void Posture::setModelRotation(int bone, Quat rotation) {
  const int parent = rig->bones[bone].parent;
  poses[bone].rotation = parent < 0 ? rotation : glm::conjugate(inModel(parent).rotation) * rotation;
}

void Posture::reach(const Chain& chain, Vec3 target, Vec3 bend) {
  const Vec3 upperRest = offsetFromParent(*rig, chain.middle), lowerRest = offsetFromParent(*rig, chain.end);
  const float upper = glm::length(upperRest), lower = glm::length(lowerRest);
  const Vec3 toTarget = target - inModel(chain.upper).position;
  const Vec3 direction = math::normalized(toTarget);
  const Vec3 hinge = math::normalized(glm::cross(direction, bend));
  // With the target on the upper joint, or straight along the bend, no plane to bend in is
  // defined, and the posture is left alone.
  if (hinge == Vec3()) return;

  // Keeps the triangle possible: bones of 3 and 2 span from 1.0001 to 5. The small margin keeps
  // the span above zero for bones of equal length, as the next line divides by it.
  const float span = std::clamp(glm::length(toTarget), std::abs(upper - lower) + 1e-4f, upper + lower);
  // The law of cosines gives the middle joint's place along the line to the target. For bones of 3
  // and 4 and a span of 5, along is 1.8 and aside 2.4.
  const float along = (span * span + upper * upper - lower * lower) / (2 * span);
  const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
  const Vec3 middle = direction * along + glm::cross(hinge, direction) * aside;

  // Same order of factors as for the hinge above, so that the rest axes and the posed axes match
  // and the bone does not twist.
  const Vec3 restHinge = glm::cross(upperRest + lowerRest, chain.bend);
  setModelRotation(chain.upper, boneAxes(middle, hinge) * glm::conjugate(boneAxes(upperRest, restHinge)));
  setModelRotation(chain.middle,
                   boneAxes(direction * span - middle, hinge) * glm::conjugate(boneAxes(lowerRest, restHinge)));
}

void Posture::blend(const Posture& other, float share) {
  for (std::size_t i = 0; i < poses.size(); ++i) {
    poses[i].offset = math::lerp(poses[i].offset, other.poses[i].offset, share);
    poses[i].rotation = math::lerp(poses[i].rotation, other.poses[i].rotation, share);
    poses[i].scale = math::lerp(poses[i].scale, other.poses[i].scale, share);
  }
}

// Parents come earlier in the list, so a parent's matrix is ready when its child needs it.
void Posture::skinMatrices(std::vector<Mat4>& matrices) const {
  matrices.resize(poses.size());
  for (int i = 0; i < int(poses.size()); ++i) {
    Mat4 local = glm::mat4_cast(poses[i].rotation);
    local[3] = Vec4(offsetFromParent(*rig, i) + poses[i].offset, 1);
    const int parent = rig->bones[i].parent;
    matrices[i] = parent < 0 ? local : matrices[parent] * local;
  }
  // A loop of its own: scaling or shifting a parent before its children are built would pass that
  // on to them.
  for (std::size_t i = 0; i < poses.size(); ++i) {
    for (int axis = 0; axis < 3; ++axis) matrices[i][axis] *= poses[i].scale[axis];
    // Uses the axes already scaled, so the skin swells about the joint and the joint itself stays
    // in place.
    matrices[i][3] = matrices[i] * Vec4(-rig->bones[i].position, 1);
  }
}

}  // namespace brindlemoor::animation
