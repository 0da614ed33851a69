#pragma once

#include "platform/math/math.h"

namespace brindlemoor::physics {

/// A box, a sphere or an upright capsule around the origin.
struct Shape {
  enum class Kind { Box, Sphere, Capsule };

  static Shape box(Vec3 size) { return {Kind::Box, size}; }
  static Shape sphere(float radius) { return {Kind::Sphere, Vec3(2 * radius)}; }
  /// The height includes both round ends.
  static Shape capsule(float radius, float height) {
    return {Kind::Capsule, {2 * radius, std::max(height, 2 * radius), 2 * radius}};
  }

  float radius() const { return size.x / 2; }
  /// A round shape stays round, and takes the largest of the factors across it.
  Shape scaled(Vec3 scale) const {
    if (kind == Kind::Box) return box(size * scale);
    if (kind == Kind::Sphere) return sphere(radius() * std::max({scale.x, scale.y, scale.z}));
    return capsule(radius() * std::max(scale.x, scale.z), size.y * scale.y);
  }

  Kind kind = Kind::Box;
  Vec3 size{1};  ///< From side to side along each axis.
};

}  // namespace brindlemoor::physics
