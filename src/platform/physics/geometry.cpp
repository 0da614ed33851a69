/*
 * Measures how near two convex shapes are and where a moving sphere first touches one. Shapes are
 * reduced to a core box with a rounded skin, so a round probe becomes a line or a point measured
 * against a box in the obstacle's own space. Two boxes go to Bullet's own solver instead. Normals
 * point from the obstacle towards the probe.
 */
#include "platform/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace brindlemoor::physics {
namespace {

constexpr float thinnest = 0.002f;
// A sweep counts as a hit once the gap is no larger than this. It is also the depth that nearest()
// reports when Bullet's solver finds no answer.
constexpr float touching = 0.0005f;

/// Every shape is a box, which may have shrunk to a line or a point, with a rounded skin around it.
struct Core {
  Vec3 halfSize;
  float skin;
};

Core coreOf(const btConvexShape& shape) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return {fromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), 0};
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return {{0, capsule.getHalfHeight(), 0}, capsule.getRadius()};
    }
    // makeConvex() builds only boxes, capsules and spheres, so what is left here is a sphere,
    // whose core is a point.
    default: return {{}, static_cast<const btSphereShape&>(shape).getRadius()};
  }
}

/// From the surface of a shape to a point, in the shape's own space.
Meeting nearestTo(Vec3 point, const Core& core) {
  const Vec3 onCore = glm::clamp(point, -core.halfSize, core.halfSize);
  const float gap = glm::distance(point, onCore);
  if (gap > 1e-6f) {
    const Vec3 normal = (point - onCore) / gap;
    return {onCore + normal * core.skin, normal, gap - core.skin};
  }
  // Inside the core no direction leads to a nearest point, so the way out is through the face that
  // is least deep. With half sizes of 1 and no skin, the point (0.8, 0.1, 0) has depths (0.2, 0.9,
  // 1): the normal is +x and the distance -0.2.
  const Vec3 depth = core.halfSize - glm::abs(point);
  const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.z <= depth.y ? 2 : 1;
  Vec3 normal;
  normal[axis] = point[axis] < 0 ? -1 : 1;
  return {point + normal * (depth[axis] + core.skin), normal, -depth[axis] - core.skin};
}

Meeting toWorld(const Meeting& local, const btTransform& transform) {
  return {fromBullet(transform(toBullet(local.point))), fromBullet(transform.getBasis() * toBullet(local.normal)),
          local.distance};
}

/// The same for a line. The distance to a convex shape has a single low point along it, found by halving.
Meeting nearestTo(Vec3 from, Vec3 to, const Core& core) {
  const Vec3 along = to - from;
  Meeting meeting = nearestTo(from, core);
  // The gap does not shrink on leaving `from`, and it has a single low point, so `from` is the
  // nearest. A line of no length, as a sphere's core gives, also ends here.
  if (glm::dot(meeting.normal, along) >= 0) return meeting;
  for (int halving = 0; halving < 12; ++halving) {
    const Vec3 middle = (from + to) / 2.0f;
    meeting = nearestTo(middle, core);
    // The normal is the direction in which the distance grows fastest. A negative slope therefore
    // means that the gap still shrinks towards `to`, and the half nearer `from` is dropped.
    const float slope = glm::dot(meeting.normal, along);
    if (std::abs(slope) < 1e-4f) break;
    (slope < 0 ? from : to) = middle;
  }
  return meeting;
}

/// For a probe that is a sphere or a capsule.
Meeting nearestToRound(const Convex& probe, const Convex& obstacle) {
  const Core core = coreOf(*probe.shape);
  const auto local = [&](Vec3 end) { return fromBullet(obstacle.transform.invXform(probe.transform(toBullet(end)))); };
  Meeting meeting = nearestTo(local(-core.halfSize), local(core.halfSize), coreOf(*obstacle.shape));
  // Only the probe's core was measured, so its skin comes off the distance. The point stays on the
  // obstacle's surface.
  meeting.distance -= core.skin;
  return toWorld(meeting, obstacle.transform);
}

bool isBox(const Convex& convex) { return convex.shape->getShapeType() == BOX_SHAPE_PROXYTYPE; }

}  // namespace

std::unique_ptr<btConvexShape> makeConvex(const Shape& shape) {
  // Negative sizes count by their absolute value, and a size of 0 still gives a shape 0.004
  // across.
  const Vec3 half = glm::max(glm::abs(shape.size) / 2.0f, thinnest);
  switch (shape.kind) {
    case Shape::Kind::Box: return std::make_unique<btBoxShape>(toBullet(half));
    case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
    case Shape::Kind::Capsule: break;
  }
  // Bullet wants the length between the centres of the round ends: half sizes of 0.5 across and 1
  // along give 2 * (1 - 0.5) = 1.
  return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

Bounds Convex::bounds() const {
  btVector3 min, max;
  shape->getAabb(transform, min, max);
  return {fromBullet(min), fromBullet(max)};
}

Meeting nearest(const Convex& probe, const Convex& obstacle) {
  if (!isBox(probe)) return nearestToRound(probe, obstacle);
  if (!isBox(obstacle)) {
    // With the roles swapped, the point lies on the probe. Moving it along the normal by the
    // distance brings it to the obstacle, and the normal is turned round to match.
    const Meeting onProbe = nearestToRound(obstacle, probe);
    return {onProbe.point + onProbe.normal * onProbe.distance, -onProbe.normal, onProbe.distance};
  }
  btGjkEpaSolver2::sResults found{};
  const btVector3 guess = probe.transform.getOrigin() - obstacle.transform.getOrigin();
  if (!btGjkEpaSolver2::SignedDistance(probe.shape, probe.transform, obstacle.shape, obstacle.transform, guess,
                                       found)) {
    return {fromBullet(probe.transform.getOrigin()), math::up, -touching};
  }
  const float margins = probe.shape->getMargin() + obstacle.shape->getMargin();
  return {fromBullet(found.witnesses[1]), fromBullet(found.normal), found.distance - margins};
}

std::optional<Meeting> sweep(Vec3 origin, float radius, Vec3 direction, float length, const Convex& obstacle) {
  const Core core = coreOf(*obstacle.shape);
  const Vec3 start = fromBullet(obstacle.transform.invXform(toBullet(origin)));
  // A vector on the left of the matrix is multiplied by its transpose, which turns the direction
  // into the obstacle's own space.
  const Vec3 way = fromBullet(toBullet(direction) * obstacle.transform.getBasis());
  // The whole obstacle lies behind the plane at its nearest point, so it is safe to advance up to that plane.
  Meeting meeting = nearestTo(start, core);
  float travelled = 0;
  for (int advance = 0; advance < 32 && meeting.distance - radius > touching; ++advance) {
    // How much of each unit travelled goes towards that plane. At 0 or below the sphere can never
    // reach it, so it misses.
    const float closing = -glm::dot(meeting.normal, way);
    if (closing < 1e-6f) return {};
    // Aims half a tolerance past the point where the loop stops, so a straight approach to a flat
    // face ends in one advance. A sphere of radius 1 that starts 5 away travels 3.99975, which
    // leaves a gap of 0.00025.
    travelled += (meeting.distance - radius - touching / 2) / closing;
    if (travelled > length) return {};
    meeting = nearestTo(start + way * travelled, core);
  }
  meeting.distance = travelled;
  return toWorld(meeting, obstacle.transform);
}

}  // namespace brindlemoor::physics
