#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace brindlemoor::animation {

/// At rest every bone has the axes of its model, so a bone is no more than the place of its joint.
struct Bone {
  std::string name;
  int parent = -1;  ///< Always an earlier bone; -1 for the root.
  Vec3 position;    ///< In the model's space.
};

/// Three joints in a row, each the child of the one before: shoulder, elbow and wrist, or hip, knee and ankle.
struct Chain {
  int upper = 0, middle = 0, end = 0;
  Vec3 bend = math::forward;  ///< The way the middle joint points when it bends, at rest.
};

/// What inverse kinematics can pin.
enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// The joints of a model. They are not scene objects: use a `Socket` to hang something on one.
struct Skeleton {
  /// Gives the new bone's index.
  int add(std::string name, int parent, Vec3 position);
  std::optional<int> find(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Chain> limbs;  ///< In the order of `Limb`; empty for a model without inverse kinematics.
};

/// How a bone differs from its rest, in its parent's axes.
struct BonePose {
  Vec3 offset;
  Quat rotation;
  Vec3 scale{1};  ///< Swells the bone's own skin only: a breath, a blink.
};

/// A skeleton in a pose. It starts at rest.
class Posture {
 public:
  explicit Posture(const Skeleton& skeleton) : rig(&skeleton), poses(skeleton.bones.size()) {}

  const Skeleton& skeleton() const { return *rig; }
  BonePose& operator[](int bone) { return poses[bone]; }
  const BonePose& operator[](int bone) const { return poses[bone]; }

  void reset();
  /// Turns a bone further, by pitch, yaw and roll about its own axes.
  void turn(int bone, Vec3 angles) { poses[bone].rotation *= math::euler(angles); }
  /// Where a joint is and how it is turned, in the model's space.
  Pose inModel(int bone) const;
  void setModelRotation(int bone, Quat rotation);
  /// Bends a chain so that its end is on `target`, or as near as it gets, with the middle joint pointing along
  /// `bend`. Both are in the model's space.
  void reach(const Chain& chain, Vec3 target, Vec3 bend);
  /// Moves a share of the way to another posture of the same skeleton.
  void blend(const Posture& other, float share);
  /// For each bone, what takes a vertex from its place at rest to its place in this posture.
  void skinMatrices(std::vector<Mat4>& matrices) const;

 private:
  const Skeleton* rig;
  std::vector<BonePose> poses;
};

}  // namespace brindlemoor::animation
