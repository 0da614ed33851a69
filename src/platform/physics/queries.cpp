#include "platform/physics/queries.h"

#include <unordered_map>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/world.h"

namespace brindlemoor::physics {
namespace {

struct Cast {
  Vec3 origin;
  float radius;
  Vec3 direction;
  float length;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// How far a sphere is above the land, taking the land under it as a plane. Off the land it is well clear.
float clearance(const Heightfield& land, Vec3 center, float radius) {
  if (!land.contains(center)) return 1;
  const float above = center.y - land.heightAt(center);
  return radius > 0 ? above * land.normalAt(center).y - radius : above;
}

std::optional<Meeting> sweep(const Cast& cast, const Proxy& terrain) {
  // Most casts pass well above the land.
  if (terrain.staysAbove(cast.origin, cast.at(cast.length), cast.radius)) return {};
  const Heightfield& land = *terrain.land;
  const auto isClear = [&](float distance) { return clearance(land, cast.at(distance), cast.radius) > 0; };
  if (!isClear(0)) return Meeting{cast.origin, math::up, 0};
  const float stride = land.cellSize / 2 / std::max(glm::length(math::flat(cast.direction)), 0.01f);
  for (float clear = 0; clear < cast.length; clear += stride) {
    float blocked = std::min(clear + stride, cast.length);
    if (isClear(blocked)) continue;
    for (int halving = 0; halving < 18; ++halving) {
      const float middle = (clear + blocked) / 2;
      (isClear(middle) ? clear : blocked) = middle;
    }
    const Vec3 normal = land.normalAt(cast.at(blocked));
    return Meeting{cast.at(blocked) - normal * cast.radius, normal, blocked};
  }
  return {};
}

bool isAgainst(const Proxy& proxy, Against against) {
  switch (against) {
    case Against::Everything: return true;
    case Against::Obstacles: return proxy.isObstacle();
    case Against::Sight: return proxy.blocksSight();
  }
  return true;
}

/// Reports each shape in the way with its owner, in no order.
void forEachMeeting(const Cast& cast, Against against, const auto& report) {
  World& world = World::current();
  // Scenery whose parts would all be passed over is left alone.
  world.collect(Role::Solid, Bounds::between(cast.origin, cast.at(cast.length), cast.radius), world.scratch,
                [against](const Proxy& scenery) { return isAgainst(scenery, against); });
  for (const auto& [convex, owner] : world.scratch) {
    if (!isAgainst(*owner, against)) continue;
    if (const auto met = sweep(cast.origin, cast.radius, cast.direction, cast.length, convex)) report(*owner, *met);
  }
  for (const Proxy* terrain : world.terrains()) {
    if (const auto met = sweep(cast, *terrain)) report(*terrain, *met);
  }
}

Hit hitOn(const Proxy& proxy, const Meeting& met) { return {proxy.object(), met.point, met.normal, met.distance}; }

}  // namespace

std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float length, Against against) {
  return sphereCast(origin, 0, direction, length, against);
}

std::optional<Hit> linecast(Vec3 from, Vec3 to, Against against) {
  return raycast(from, to - from, glm::distance(from, to), against);
}

std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float length, Against against) {
  std::optional<Hit> first;
  forEachMeeting({origin, radius, math::normalized(direction), length}, against,
                 [&](const Proxy& proxy, const Meeting& met) {
                   if (met.distance > 0 && (!first || met.distance < first->distance)) first = hitOn(proxy, met);
                 });
  return first;
}

std::vector<Hit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float length) {
  std::vector<Hit> hits;
  forEachMeeting({origin, radius, math::normalized(direction), length}, Against::Everything,
                 [&](const Proxy& proxy, const Meeting& met) {
                   const auto known = std::ranges::find(hits, Ref(proxy.object()), &Hit::object);
                   if (known == hits.end()) return hits.push_back(hitOn(proxy, met));
                   if (met.distance < known->distance) *known = hitOn(proxy, met);
                 });
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

scene::Objects overlapSphere(Vec3 center, float radius) {
  World& world = World::current();
  const btSphereShape sphere(radius);
  scene::Objects found;
  const auto note = [&found](const Proxy& proxy) {
    if (std::find(found.begin(), found.end(), &proxy.object()) == found.end()) found.emplace_back(proxy.object());
  };
  for (Role role : {Role::Solid, Role::Trigger}) {
    world.collect(role, Bounds::between(center, center, radius), world.scratch);
    for (const auto& [convex, owner] : world.scratch) {
      if (nearest(Convex::at(sphere, center), convex).distance <= 0) note(*owner);
    }
  }
  for (const Proxy* terrain : world.terrains()) {
    if (clearance(*terrain->land, center, radius) <= 0) note(*terrain);
  }
  return found;
}

namespace {

bool isMovingSolid(const Proxy& proxy) { return proxy.isMover && !proxy.isTrigger && !proxy.isLoose; }
bool isCheckedSolid(const Proxy& proxy) { return isMovingSolid(proxy) || proxy.isObstacle(); }

}  // namespace

namespace {

/// Beyond a body's or a sphere's bounds, how far the still solids near it are kept: it may move this far before they
/// are gathered again.
constexpr float keptReach = 3;

/// Whether one box lies wholly inside another.
bool contains(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

struct SolidsWatch::State {
  /// A still solid part with its bounds, as the world's index holds them.
  struct Still {
    Bounds bounds;
    Part part;
  };
  /// The still solid parts that reach into a box around a body or the sphere.
  struct Near {
    std::optional<Bounds> reach;
    std::vector<Still> parts;
  };
  struct Body {
    const Proxy* proxy;
    Convex convex;
    Bounds bounds;
  };

  std::uint64_t stamp = 0;
  std::unordered_map<const Proxy*, Near> nears;  ///< The sphere's under null.
  std::vector<Body> bodies;

  /// What is kept near a body or the sphere whose bounds these are.
  const Near& nearOf(World& world, const Proxy* proxy, const Bounds& bounds) {
    if (std::exchange(stamp, world.solidsStamp()) != world.solidsStamp()) nears.clear();
    Near& near = nears[proxy];
    if (!near.reach || !contains(*near.reach, bounds)) {
      near.reach = {bounds.min - keptReach, bounds.max + keptReach};
      near.parts.clear();
      // Movers are taken as they stand each time; the rest stay where they are until they are moved, and so become
      // movers.
      world.collect(Role::Solid, *near.reach, world.scratch);
      for (const Part& part : world.scratch) {
        if (!part.owner->isMover) near.parts.push_back({part.convex.bounds(), part});
      }
    }
    return near;
  }
};

SolidsWatch::SolidsWatch() : state(std::make_unique<State>()) {}
SolidsWatch::SolidsWatch(SolidsWatch&&) noexcept = default;
SolidsWatch& SolidsWatch::operator=(SolidsWatch&&) noexcept = default;
SolidsWatch::~SolidsWatch() = default;

// Of the pairs that the world's index would give, those whose own bounds do not meet are left out: they reach no
// depth into each other.
std::vector<Overlap> SolidsWatch::moversInSolids(float tolerance) {
  World& world = World::current();
  world.catchUp();
  std::vector<State::Body>& bodies = state->bodies;
  bodies.clear();
  for (const Proxy* mover : world.allMovers()) {
    if (!isMovingSolid(*mover)) continue;
    const Convex body = mover->convex();
    bodies.push_back({mover, body, body.bounds()});
  }
  std::vector<Overlap> found;
  const auto note = [&](const Proxy& mover, const Proxy& owner, float depth) {
    if (depth <= tolerance) return;
    const auto known = std::ranges::find_if(found, [&](const Overlap& overlap) {
      return overlap.object.get() == &mover.object() && overlap.other.get() == &owner.object();
    });
    if (known == found.end()) {
      found.push_back({mover.object(), owner.object(), depth});
    } else {
      known->depth = std::max(known->depth, depth);
    }
  };
  const auto isApart = [](const Proxy& one, const Proxy& other) {
    return !isWithin(one.object(), other.object()) && !isWithin(other.object(), one.object());
  };
  for (const State::Body& body : bodies) {
    for (const auto& [bounds, part] : state->nearOf(world, body.proxy, body.bounds).parts) {
      if (!bounds.overlaps(body.bounds) || !part.owner->isObstacle() || !isApart(*part.owner, *body.proxy)) continue;
      note(*body.proxy, *part.owner, -nearest(body.convex, part.convex).distance);
    }
    // Once a pair, from the one that came first.
    for (const State::Body& other : bodies) {
      if (other.proxy->serial < body.proxy->serial || !other.bounds.overlaps(body.bounds) ||
          !isApart(*other.proxy, *body.proxy)) {
        continue;
      }
      note(*body.proxy, *other.proxy, -nearest(body.convex, other.convex).distance);
    }
  }
  return found;
}

std::optional<Overlap> SolidsWatch::sphereInSolids(Vec3 center, float radius, float tolerance) {
  World& world = World::current();
  world.catchUp();
  const btSphereShape sphere(radius);
  const Convex probe = Convex::at(sphere, center);
  const Bounds bounds = Bounds::between(center, center, radius);
  const auto reaches = [&](const Proxy& owner, const Convex& convex) {
    return !owner.isTrigger && !owner.isLoose && -nearest(probe, convex).distance > tolerance;
  };
  // A sphere well above the land under it is clear of it.
  bool isInside = std::ranges::any_of(world.terrains(), [&](const Proxy* terrain) {
    return !terrain->staysAbove(center, center, radius) && -clearance(*terrain->land, center, radius) > tolerance;
  });
  for (const auto& [partBounds, part] : state->nearOf(world, nullptr, bounds).parts) {
    if (isInside) break;
    isInside = !part.owner->isMover && partBounds.overlaps(bounds) && reaches(*part.owner, part.convex);
  }
  // The world's index holds the movers' bounds already, a little wider.
  const btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
  for (const Proxy* mover : world.allMovers()) {
    if (isInside) break;
    isInside = !mover->isTrigger && Intersect(mover->leaf->volume, volume) && reaches(*mover, mover->convex());
  }
  // Which it is deepest in, as a question put afresh finds it.
  return isInside ? physics::sphereInSolids(center, radius, tolerance) : std::nullopt;
}

std::vector<Overlap> moversInSolids(float tolerance) { return SolidsWatch().moversInSolids(tolerance); }

std::optional<Overlap> sphereInSolids(Vec3 center, float radius, float tolerance) {
  World& world = World::current();
  const btSphereShape sphere(radius);
  std::optional<Overlap> deepest;
  const auto note = [&](const Proxy& proxy, float depth) {
    if (depth > tolerance && (!deepest || depth > deepest->depth)) deepest = Overlap{proxy.object(), {}, depth};
  };
  world.collect(Role::Solid, Bounds::between(center, center, radius), world.scratch);
  for (const auto& [convex, owner] : world.scratch) {
    if (!owner->isTrigger && !owner->isLoose) note(*owner, -nearest(Convex::at(sphere, center), convex).distance);
  }
  for (const Proxy* terrain : world.terrains()) note(*terrain, -clearance(*terrain->land, center, radius));
  return deepest;
}

namespace {

/// What of another that moves a long body keeps out of: the other's own body where it has one, as it is longer than
/// its collider is wide; else a character's capsule. Whatever else is its collider alone, which the colliders meet.
bool trueShapeOf(const Proxy& other, std::vector<Limb>& shape) {
  if (!other.collider.body().empty()) {
    other.collider.placeBody(shape);
    return true;
  }
  if (!other.collider.isCharacter()) return false;
  shape.assign(1, static_cast<const CharacterController&>(other.collider).shapeNow().front());
  return true;
}

/// Calls `meet` with the limbs of the bodies on the colliders of `body`, moved by `offset`, and the true shape of each
/// other mover that they may reach.
void forEachTrueShapeNear(const scene::Object& body, Vec3 offset, float reach, const auto& meet) {
  World& world = World::current();
  // Kept with their room, as this is asked several times a frame for each walker on the mesh.
  static std::vector<Limb> own, other;
  for (const Proxy* mover : world.allMovers()) {
    if (&mover->object() != &body || !isMovingSolid(*mover) || mover->collider.body().empty()) continue;
    // Its whole reach, and the others', is enough to pass over those that it cannot meet.
    const float ownReach = mover->footprint().reach + reach;
    const Vec3 bodyAt = body.position();
    bool isPlaced = false;
    for (const Proxy* owner : world.allMovers()) {
      if (owner == mover || !isMovingSolid(*owner) || !owner->collider.blocksCharacters) continue;
      if (owner->collider.body().empty() && !owner->collider.isCharacter()) continue;
      const auto& [position, otherReach] = owner->footprint();
      const Vec3 apart = math::flat(position - bodyAt - offset);
      if (glm::dot(apart, apart) > (ownReach + otherReach) * (ownReach + otherReach)) continue;
      if (isWithin(owner->object(), body) || isWithin(body, owner->object())) continue;
      if (!trueShapeOf(*owner, other)) continue;
      if (!std::exchange(isPlaced, true)) {
        mover->collider.placeBody(own);
        for (Limb& limb : own) limb = {limb.from + offset, limb.to + offset, limb.radius};
      }
      meet(own, other, *owner);
    }
  }
}

/// The push, grown so that the bodies on the colliders of `body` also stand clear of the true shapes of the others that
/// move, across the ground.
Vec3 clearOfBodies(const scene::Object& body, Vec3 push) {
  std::vector<Limb> moved;
  forEachTrueShapeNear(body, {}, glm::length(push),
                       [&](const std::vector<Limb>& own, const std::vector<Limb>& other, const Proxy& owner) {
                         // A meeting's way out may lean, so a few steps along it across the ground take it clear.
                         for (int step = 0; step < 4; ++step) {
                           moved = own;
                           for (Limb& limb : moved) limb = {limb.from + push, limb.to + push, limb.radius};
                           const BodyMeeting met = meetingOf(moved, other);
                           if (met.depth <= 0) break;
                           const Vec3 away = math::flat(body.position() + push - owner.object().position());
                           Vec3 outward = math::flat(met.normal);
                           // Out at the other's far side would take it through the other: it backs away instead, as its
                           // collider does.
                           if (glm::length(outward) < 0.3f || glm::dot(outward, away) < 0) outward = away;
                           if (glm::length(outward) < 0.001f) break;
                           outward = glm::normalize(outward);
                           push += outward * (met.depth / std::max(glm::dot(outward, met.normal), 0.5f) + 0.001f);
                         }
                       });
  return push;
}

/// How far the solid colliders of `body`, moved by `push`, must go further to stand clear, as `separation` says; of
/// all but those that give way, if `passesGivers`.
Vec3 collidersClear(const scene::Object& body, Against against,
                    const std::function<bool(const scene::Object&)>& givesWay, Vec3 push, bool passesGivers = false) {
  World& world = World::current();
  for (const Proxy* mover : world.allMovers()) {
    if (&mover->object() != &body || !isMovingSolid(*mover)) continue;
    const Convex shape = mover->convex();
    world.collect(Role::Solid, shape.bounds(), world.scratch, false);
    // Those that step aside themselves first, so that the last push leaves it clear of those that do not.
    if (givesWay) {
      std::ranges::stable_partition(world.scratch, [&](const Part& part) { return givesWay(part.owner->object()); });
    }
    for (const auto& [convex, owner] : world.scratch) {
      if (!isCheckedSolid(*owner) || isWithin(owner->object(), body) || isWithin(body, owner->object())) continue;
      if (against == Against::Obstacles && !owner->isObstacle()) continue;
      if (passesGivers && givesWay(owner->object())) continue;
      Convex moved = shape;
      moved.transform.setOrigin(shape.transform.getOrigin() + toBullet(push));
      // What it stands on or brushes from below is no reason to step aside.
      constexpr float floorOrCeiling = 0.7f;
      const Meeting met = nearest(moved, convex);
      if (met.distance >= 0 || std::abs(met.normal.y) > floorOrCeiling) continue;
      const Vec3 outward = glm::normalize(math::flat(met.normal));
      push += outward * (-met.distance / glm::dot(outward, met.normal));
    }
  }
  return push;
}

}  // namespace

BodiesNear::BodiesNear(const scene::Object& body, float reach) {
  World::current().catchUp();
  forEachTrueShapeNear(body, {}, reach,
                       [&](const std::vector<Limb>& limbs, const std::vector<Limb>& shape, const Proxy& owner) {
                         own = limbs;
                         others.push_back({shape, &owner.object()});
                       });
}

BodiesMeeting BodiesNear::meetingAt(Vec3 offset) const {
  BodiesMeeting deepest;
  if (others.empty()) return deepest;
  moved = own;
  for (Limb& limb : moved) limb = {limb.from + offset, limb.to + offset, limb.radius};
  for (const auto& [shape, object] : others) {
    const BodyMeeting met = meetingOf(moved, shape);
    if (met.depth > deepest.depth) deepest = {met.depth, met.normal, object};
  }
  return deepest;
}

BodiesMeeting meetingWithBodies(const scene::Object& body, Vec3 offset) {
  return BodiesNear(body, glm::length(math::flat(offset))).meetingAt(offset);
}

Vec3 separation(const scene::Object& body, Against against, const std::function<bool(const scene::Object&)>& givesWay,
                bool hasBody) {
  World& world = World::current();
  world.catchUp();
  if (against == Against::Obstacles || !hasBody) return collidersClear(body, against, givesWay, {});
  // Stepping out of another's body may take it back into a collider, and out of that into the body again: a few
  // rounds find where it is clear of both, as a step aside of them. Where there is no such place the colliders have
  // the last word.
  const auto stepAside = [&](bool passesGivers) {
    Vec3 push = collidersClear(body, against, givesWay, {}, passesGivers);
    for (int round = 0; round < 4; ++round) {
      const Vec3 clear = clearOfBodies(body, push);
      if (clear == push) return std::pair(push, true);
      push = collidersClear(body, against, givesWay, clear, passesGivers);
    }
    return std::pair(push, clearOfBodies(body, push) == push);
  };
  const auto [push, isClear] = stepAside(false);
  if (isClear || !givesWay) return push;
  // Squeezed between a body and one who steps aside itself, it leaves the stepping aside to that one.
  const auto [withoutGivers, isClearWithout] = stepAside(true);
  return isClearWithout ? withoutGivers : push;
}

bool isBlocked(Vec3 center, float radius, Against against) {
  World& world = World::current();
  for (const Proxy* terrain : world.terrains()) {
    if (clearance(*terrain->land, center, radius) <= 0) return true;
  }
  const btSphereShape sphere(radius);
  world.collect(Role::Solid, Bounds::between(center, center, radius), world.scratch,
                [against](const Proxy& scenery) { return isAgainst(scenery, against); });
  return std::ranges::any_of(world.scratch, [&](const Part& part) {
    return isAgainst(*part.owner, against) && nearest(Convex::at(sphere, center), part.convex).distance <= 0;
  });
}

bool isLandBetween(Vec3 from, Vec3 to) {
  const Cast line{from, 0, math::normalized(to - from), glm::distance(from, to)};
  return std::ranges::any_of(World::current().terrains(),
                             [&](const Proxy* terrain) { return sweep(line, *terrain).has_value(); });
}

std::optional<float> terrainHeight(Vec3 point) {
  const Proxy* terrain = World::current().terrainAt(point);
  return terrain ? std::optional(terrain->land->heightAt(point)) : std::nullopt;
}

float groundHeight(Vec3 point, float reach) {
  constexpr float deepestLook = 100;
  std::optional<float> ground = terrainHeight(point);
  const Vec3 top = point + math::up * reach;
  const float depth = ground ? top.y - *ground : deepestLook;
  if (depth <= 0) return *ground;

  World& world = World::current();
  world.collect(Role::Solid, Bounds::between(top, top - math::up * depth, 0), world.scratch, false);
  for (const auto& [convex, owner] : world.scratch) {
    const auto met = owner->isObstacle() ? sweep(top, 0, -math::up, depth, convex) : std::nullopt;
    if (met && met->distance > 0 && (!ground || met->point.y > *ground)) ground = met->point.y;
  }
  return ground.value_or(point.y);
}

}  // namespace brindlemoor::physics
