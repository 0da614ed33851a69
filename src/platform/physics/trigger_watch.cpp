#include "platform/physics/trigger_watch.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/world.h"

namespace brindlemoor::physics {
namespace {

/// Whoever gets further than this between two steps was put there, and has not passed through what lies between.
constexpr float longestStride = 3;
constexpr float sampleSpacing = 0.15f;

/// Whether a point lies inside a box-shaped trigger, which is quicker to ask than how deep two boxes overlap.
bool isInBox(const btVector3& point, const Convex& trigger) {
  if (trigger.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 local = trigger.transform.invXform(point).absolute();
  const btVector3 half = static_cast<const btBoxShape&>(*trigger.shape).getHalfExtentsWithoutMargin();
  return local.x() < half.x() && local.y() < half.y() && local.z() < half.z();
}

/// Whether the visitor overlaps the trigger now, or did on the way from where it was at the last step.
bool touchedOnTheWay(Convex visitor, Vec3 wayBack, const Convex& trigger) {
  // One whose middle is inside, as a rider well within someone's earshot, overlaps it.
  if (isInBox(visitor.transform.getOrigin(), trigger)) return true;
  const float length = glm::length(wayBack);
  const float gap = nearest(visitor, trigger).distance;
  if (gap < 0 || gap > length) return gap < 0;
  const int samples = int(std::ceil(length / sampleSpacing));
  for (int sample = 1; sample < samples; ++sample) {
    visitor.transform.getOrigin() += toBullet(wayBack / float(samples));
    if (nearest(visitor, trigger).distance < 0) return true;
  }
  return false;
}

}  // namespace

void TriggerWatch::step(World& world, const std::vector<Proxy*>& movers) {
  std::swap(overlaps, earlier);
  overlaps.clear();
  for (Proxy* mover : movers) findOverlaps(world, *mover);
  std::sort(overlaps.begin(), overlaps.end());

  for (const Overlap& overlap : earlier) {
    if (!std::binary_search(overlaps.begin(), overlaps.end(), overlap)) deliver(scene::Contact::Exit, overlap);
  }
  for (const Overlap& overlap : overlaps) {
    const bool known = std::binary_search(earlier.begin(), earlier.end(), overlap);
    deliver(known ? scene::Contact::Stay : scene::Contact::Enter, overlap);
  }
}

void TriggerWatch::findOverlaps(World& world, Proxy& visitor) {
  const Convex convex = visitor.convex();
  const Vec3 center = fromBullet(convex.transform.getOrigin());
  Vec3 wayBack = std::exchange(visitor.lastStepCenter, center) - center;
  if (glm::length(wayBack) > longestStride) wayBack = {};

  world.collect(Role::Trigger, convex.bounds().swept(wayBack), world.scratch);
  for (const auto& [zone, trigger] : world.scratch) {
    // Two moving triggers find each other twice.
    if (visitor.isTrigger && trigger->isMover && trigger->serial > visitor.serial) continue;
    if (isWithin(visitor.object(), trigger->object()) && trigger->isMover) continue;
    if (isWithin(trigger->object(), visitor.object())) continue;
    if (touchedOnTheWay(convex, wayBack, zone)) {
      overlaps.push_back({{trigger->collider, trigger->serial}, {visitor.collider, visitor.serial}});
    }
  }
}

bool TriggerWatch::isStillOn(const Party& party) {
  return party.collider && party.collider->proxy && party.collider->proxy->serial == party.serial;
}

void TriggerWatch::deliver(scene::Contact contact, const Overlap& overlap) {
  if (!isStillOn(overlap.trigger) || !isStillOn(overlap.visitor)) return;
  scene::Object& zone = overlap.trigger.collider->object();
  scene::Object& visitor = overlap.visitor.collider->object();
  zone.deliverTrigger(contact, visitor);
  visitor.deliverTrigger(contact, zone);
}

}  // namespace brindlemoor::physics
