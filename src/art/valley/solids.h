#pragma once

#include <vector>

#include "platform/physics/scenery.h"

namespace brindlemoor::art {

/// What a piece of scenery is to those who bump into it.
using Solid = physics::Scenery::Piece;
using Solids = std::vector<Solid>;

/// A box that stands on `base`, and goes a metre into the ground so that no slope opens a gap beneath it.
inline Solid solidBlock(Vec3 base, Vec3 size, float yaw = 0) {
  return {physics::Shape::box(size + math::up), {base + math::up * (size.y - 1) / 2.0f, math::euler(0, yaw, 0)}};
}

/// A round post that stands on `base`, with straight sides up to `height`.
inline Solid solidPost(Vec3 base, float radius, float height) {
  return {physics::Shape::capsule(radius, height + 1 + 2 * radius), {base + math::up * (height - 1) / 2.0f, {}}};
}

/// A wall between two points on the ground, whose top follows their slope.
inline Solid solidWall(Vec3 from, Vec3 to, float thickness, float height) {
  const Quat along = math::lookRotation(to - from);
  return {physics::Shape::box({thickness, height + 1, glm::distance(from, to)}),
          {(from + to) / 2.0f + along * math::up * (height - 1) / 2.0f, along}};
}

/// Adds solids that were described about the origin to a list, standing at a pose.
inline void addSolids(Solids& all, const Solids& more, const Pose& at = {}) {
  for (const auto& [shape, pose] : more) {
    all.push_back({shape, {at.position + at.rotation * pose.position, at.rotation * pose.rotation}});
  }
}

}  // namespace brindlemoor::art
