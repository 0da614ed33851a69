#pragma once

// Inside physics only: questions about single convex shapes, put to Bullet.

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/shape.h"

namespace brindlemoor::physics {

inline btVector3 toBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform toBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Pose fromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {fromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

std::unique_ptr<btConvexShape> makeConvex(const Shape& shape);

/// When a tree of bounds is rebuilt, groups of this size are paired off by the slow, thorough method.
inline constexpr int balancedLeafCount = 8;

/// A box along the world's axes.
struct Bounds {
  Vec3 min, max;

  static Bounds between(Vec3 a, Vec3 b, float margin) { return {glm::min(a, b) - margin, glm::max(a, b) + margin}; }
  /// Also covers itself moved by that much.
  Bounds swept(Vec3 by) const { return {glm::min(min, min + by), glm::max(max, max + by)}; }
  bool overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
};

/// A convex shape somewhere in the world.
struct Convex {
  const btConvexShape* shape = nullptr;
  btTransform transform;

  static Convex at(const btConvexShape& shape, Vec3 position) {
    return {&shape, btTransform(btMatrix3x3::getIdentity(), toBullet(position))};
  }
  Bounds bounds() const;
};

/// A point on the surface of what was met.
struct Meeting {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The point of `obstacle` nearest to `probe`. The distance is negative by the depth of an overlap.
Meeting nearest(const Convex& probe, const Convex& obstacle);
/// Where a sphere, or a point, first touches an obstacle on its way; at a distance of 0 when they start together.
std::optional<Meeting> sweep(Vec3 origin, float radius, Vec3 direction, float length, const Convex& obstacle);

}  // namespace brindlemoor::physics
