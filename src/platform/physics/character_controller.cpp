#include "platform/physics/character_controller.h"

#include <array>
#include <cstring>
#include <span>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/world.h"

namespace brindlemoor::physics {
namespace {

/// The nearest points of two line segments.
std::pair<Vec3, Vec3> nearestPoints(const Limb& one, const Limb& other) {
  const Vec3 along = one.to - one.from, otherAlong = other.to - other.from, between = one.from - other.from;
  const float length2 = glm::dot(along, along), otherLength2 = glm::dot(otherAlong, otherAlong);
  const float across = glm::dot(otherAlong, between);
  constexpr float point = 1e-8f;
  float s = 0, t = 0;
  if (length2 <= point && otherLength2 <= point) return {one.from, other.from};
  if (length2 <= point) {
    t = std::clamp(across / otherLength2, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(along, between);
    if (otherLength2 <= point) {
      s = std::clamp(-c / length2, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(along, otherAlong);
      const float denominator = length2 * otherLength2 - b * b;
      s = denominator > point ? std::clamp((b * across - c * otherLength2) / denominator, 0.0f, 1.0f) : 0;
      t = (b * s + across) / otherLength2;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / length2, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / length2, 0.0f, 1.0f);
      }
    }
  }
  return {one.from + along * s, other.from + otherAlong * t};
}

/// How far a shape reaches across the ground from a point.
float reachOf(const std::vector<Limb>& shape, Vec3 from) {
  float reach = 0;
  for (const Limb& limb : shape) {
    reach = std::max({reach, glm::length(math::flat(limb.from - from)) + limb.radius,
                      glm::length(math::flat(limb.to - from)) + limb.radius});
  }
  return reach;
}

/// Whether the two hold the same bits, so that whatever is worked out from them comes out the same.
template <class T>
bool isSame(const T& one, const T& other) {
  return std::memcmp(&one, &other, sizeof one) == 0;
}

/// Keeps what two limbs make of each other where they reach deeper than what was deepest before.
void meet(const Limb& limb, const Limb& otherLimb, BodyMeeting& deepest) {
  const auto [near, otherNear] = nearestPoints(limb, otherLimb);
  const float depth = limb.radius + otherLimb.radius - glm::distance(near, otherNear);
  if (depth <= deepest.depth) return;
  deepest = {depth, near != otherNear ? glm::normalize(near - otherNear) : math::up};
}

}  // namespace

BodyMeeting meetingOf(const std::vector<Limb>& one, const std::vector<Limb>& other) {
  BodyMeeting deepest{std::numeric_limits<float>::lowest(), math::up};
  for (const Limb& limb : one) {
    for (const Limb& otherLimb : other) meet(limb, otherLimb, deepest);
  }
  return deepest;
}

std::vector<const CharacterController*> CharacterController::allOn() {
  std::vector<const CharacterController*> all;
  for (const Proxy* mover : World::current().allMovers()) {
    if (mover->collider.isCharacter()) all.push_back(static_cast<const CharacterController*>(&mover->collider));
  }
  return all;
}

std::vector<Limb> CharacterController::shapeAt(Vec3 feet) const { return shapeAt(feet, object().rotation()); }

std::vector<Limb> CharacterController::shapeAt(Vec3 feet, Quat turned) const {
  std::vector<Limb> shape;
  placeShape(feet, turned, shape);
  return shape;
}

void CharacterController::placeShape(Vec3 feet, Quat turned, std::vector<Limb>& shape) const {
  offsetsOf(turned, object().worldScale(), shape);
  placeAt(feet, shape, shape);
}

void CharacterController::offsetsOf(Quat turned, Vec3 scale, std::vector<Limb>& offsets) const {
  const float scaledRadius = radius * scale.x;
  const float scaledHeight = std::max(height * scale.y, 2 * scaledRadius);
  offsets.resize(body().size() + 1);
  offsets.front() = {math::up * scaledRadius, math::up * (scaledHeight - scaledRadius), scaledRadius};
  const Vec3 from = ownFeet();
  const auto place = [&](Vec3 point) { return turned * ((point - from) * scale); };
  for (std::size_t i = 0; i < body().size(); ++i)
    offsets[i + 1] = {place(body()[i].from), place(body()[i].to), body()[i].radius * scale.x};
}

void CharacterController::placeAt(Vec3 feet, const std::vector<Limb>& offsets, std::vector<Limb>& shape) {
  shape.resize(offsets.size());
  for (std::size_t i = 0; i < offsets.size(); ++i)
    shape[i] = {feet + offsets[i].from, feet + offsets[i].to, offsets[i].radius};
}

void CharacterController::Balls::of(const std::vector<Limb>& shape) {
  Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  limbs.resize(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Limb& limb = shape[i];
    low = glm::min(low, glm::min(limb.from, limb.to));
    high = glm::max(high, glm::max(limb.from, limb.to));
    const Vec3 middle = (limb.from + limb.to) / 2.0f;
    limbs[i] = {middle, std::max(glm::distance(limb.from, middle), glm::distance(limb.to, middle)) + limb.radius};
  }
  whole.middle = (low + high) / 2.0f;
  whole.radius = 0;
  for (const Limb& limb : shape) {
    whole.radius =
        std::max(whole.radius,
                 std::max(glm::distance(limb.from, whole.middle), glm::distance(limb.to, whole.middle)) + limb.radius);
  }
}

void CharacterController::keepMeasures() const {
  const Kept::Measures measures{center, radius, height};
  if (kept.isSet && isSame(kept.measures, measures) && kept.bodyChanges == bodyChanges) return;
  kept.measures = measures;
  kept.bodyChanges = bodyChanges;
  kept.isSet = true;
  kept.hasReach = kept.hasOffsets = kept.hasPose = kept.hasShape = false;
}

const CharacterController::Kept& CharacterController::standing() const {
  // Most often, nothing has changed since the last walker looked.
  if (kept.hasPose && isSame(kept.measures, Kept::Measures{center, radius, height}) && kept.bodyChanges == bodyChanges)
    return kept;
  return standAgain();
}

const CharacterController::Kept& CharacterController::standAgain() const {
  keepMeasures();
  if (kept.hasPose) return kept;
  kept.turned = object().rotation();
  kept.feet = object().toWorld(ownFeet());
  kept.hasPose = true;
  kept.hasShape = false;
  keptReachAt(object().worldScale());
  return kept;
}

void CharacterController::onMoved() {
  kept.hasPose = false;
  Collider::onMoved();
}

void CharacterController::onEnable() {
  kept.hasPose = false;
  Collider::onEnable();
}

float CharacterController::reachAt(Vec3 scale) const {
  keepMeasures();
  return keptReachAt(scale);
}

float CharacterController::keptReachAt(Vec3 scale) const {
  if (!kept.hasReach || !isSame(kept.scale, scale)) {
    kept.scale = scale;
    kept.reach = reachAround();
    kept.hasReach = true;
  }
  return kept.reach;
}

const CharacterController::Kept& CharacterController::standingShape() const {
  standing();
  if (kept.hasShape) return kept;
  keepOffsets(kept.turned, kept.scale);
  placeAt(kept.feet, kept.offsets, kept.shape);
  const Balls& balls = offsetBalls();
  kept.shapeBalls.whole = {kept.feet + balls.whole.middle, balls.whole.radius};
  kept.shapeBalls.limbs.resize(balls.limbs.size());
  for (std::size_t i = 0; i < balls.limbs.size(); ++i)
    kept.shapeBalls.limbs[i] = {kept.feet + balls.limbs[i].middle, balls.limbs[i].radius};
  kept.shapeReach = reachOf(kept.shape, kept.shape.front().from);
  kept.hasShape = true;
  return kept;
}

const CharacterController::Kept& CharacterController::turnedAs(Quat turned, Vec3 scale) const {
  keepMeasures();
  keepOffsets(turned, scale);
  return kept;
}

const CharacterController::Balls& CharacterController::offsetBalls() const {
  if (!kept.hasBalls) {
    kept.balls.of(kept.offsets);
    kept.hasBalls = true;
  }
  return kept.balls;
}

void CharacterController::keepOffsets(Quat turned, Vec3 scale) const {
  if (kept.hasOffsets && isSame(kept.offsetsTurned, turned) && isSame(kept.offsetsScale, scale)) return;
  offsetsOf(turned, scale, kept.offsets);
  kept.hasBalls = false;
  kept.offsetsTurned = turned;
  kept.offsetsScale = scale;
  kept.hasOffsets = true;
}

float CharacterController::reachAround() const {
  const Vec3 scale = glm::abs(object().worldScale());
  const float most = std::max({scale.x, scale.y, scale.z});
  const Vec3 from = ownFeet();
  float reach = std::abs(radius * scale.x);
  for (const Limb& limb : body()) {
    reach = std::max(reach, std::max(glm::length(limb.from - from), glm::length(limb.to - from)) * most +
                                std::abs(limb.radius * scale.x));
  }
  // Rounding in the world's own sums stays far below this.
  return reach * 1.001f + 0.01f;
}

std::vector<Limb> CharacterController::shapeNow() const { return shapeAt(object().toWorld(ownFeet())); }

struct CharacterController::Room {
  struct Body {
    const Proxy* proxy;
    /// A character's own shape and balls, which stay as they are through the walk; none for what is not a character,
    /// whose shape and balls are those below.
    const Kept* kept;
    std::vector<Limb> bodyShape;
    Balls bodyBalls;

    const std::vector<Limb>& shape() const { return kept ? kept->shape : bodyShape; }
    const Balls& balls() const { return kept ? kept->shapeBalls : bodyBalls; }
  };
  struct Placed {
    bool isSet = false;
    Vec3 feet;
    std::vector<Limb> shape;
  };

  std::vector<Body> bodies;            ///< Those in use come first.
  std::vector<Bounds> obstacleBounds;  ///< Of each obstacle of the walk, in its order.
  std::array<Placed, 2> placed;
  std::vector<Limb> placedShape;

  /// The capsule raised by a step and the whole one, of that radius and those heights between their round ends,
  /// made again only when those change.
  const std::pair<btCapsuleShape, btCapsuleShape>& capsules(float radius, float height, float wholeHeight) {
    const std::array<float, 3> measures{radius, height, wholeHeight};
    if (!madeCapsules || !isSame(capsuleMeasures, measures)) {
      madeCapsules.emplace(std::piecewise_construct, std::forward_as_tuple(radius, height),
                           std::forward_as_tuple(radius, wholeHeight));
      capsuleMeasures = measures;
    }
    return *madeCapsules;
  }
  std::optional<std::pair<btCapsuleShape, btCapsuleShape>> madeCapsules;
  std::array<float, 3> capsuleMeasures;
};

/// One move. The capsule floats a step's height above the feet, and goes forward in strides too short to get through
/// anything, being pushed out sideways after each. The feet then look for the ground straight below. Whatever a
/// character is put into, it can therefore always walk out of.
class CharacterController::Walk {
 public:
  /// `placedFrom` is where its last move left the feet, and how it faced, when it has been placed a little way since;
  /// none when it has been put somewhere new.
  Walk(const CharacterController& character, Room& room, Vec3 start, Vec3 displacement,
       const std::optional<Pose>& placedFrom)
      : feet(start),
        character(character),
        room(room),
        scale(character.object().worldScale()),
        size(character.shape().scaled(scale).size),
        radius(size.x / 2),
        step(std::min(character.stepOffset, size.y - size.x)),
        steepest(std::cos(math::radians(character.slopeLimit))),
        capsules(room.capsules(radius, size.y - size.x - step, size.y - size.x)),
        wasGrounded(character.flags.below),
        isRising(displacement.y > 0),
        placedFrom(placedFrom) {
    // A fall that has gathered speed for minutes still ends at the ground.
    if (const Proxy* terrain = world.terrainAt(feet + displacement)) {
      const float toGround = terrain->land->heightAt(feet + displacement) - feet.y;
      displacement.y = std::max(displacement.y, std::min(toGround, 0.0f) - step - radius);
    }
    for (Room::Placed& each : room.placed) each.isSet = false;
    gatherObstacles(displacement);
    gatherBodies(displacement);
    const int strides = std::clamp(int(std::ceil(glm::length(displacement) / (radius / 2))), 1, mostStrides);
    for (int stride = 0; stride < strides; ++stride) {
      goAcross(math::flat(displacement) / float(strides));
      goUpOrDown(displacement / float(strides));
    }
  }

  using Body = Room::Body;

  struct Touched {
    const Proxy* proxy;
    Meeting meeting;
  };

  Vec3 feet;
  CollisionFlags flags;
  std::vector<Touched> touched;  ///< Kept only when someone listens.

  /// Once the object stands where the walk left it.
  [[gnu::cold]] void raiseHits(Vec3 displacement) const {
    // A handler may switch off what was hit.
    std::vector<ControllerHit> hits;
    for (const auto& [other, meeting] : touched) {
      hits.push_back({other->object(), meeting.point, meeting.normal, math::normalized(displacement)});
    }
    for (const ControllerHit& each : hits) character.hit(each);
  }

 private:
  static constexpr int mostStrides = 400;
  static constexpr int mostPushes = 4;
  static constexpr float settled = 0.001f;
  /// A surface whose normal is more upright than this is a floor or a ceiling to the capsule, not a wall.
  static constexpr float level = 0.95f;
  static constexpr BodyMeeting apart{std::numeric_limits<float>::lowest(), math::up};

  void gatherObstacles(Vec3 displacement) {
    const Vec3 margin(2 * radius, step + radius, 2 * radius);
    const Bounds room{feet - margin, feet + margin + math::up * size.y};
    world.collect(Role::Solid, room.swept(displacement), obstacles, false);
    std::erase_if(obstacles, [this](const Part& part) { return passesThrough(*part.owner); });
    std::vector<Bounds>& bounds = this->room.obstacleBounds;
    bounds.resize(obstacles.size());
    for (std::size_t i = 0; i < obstacles.size(); ++i) bounds[i] = obstacles[i].convex.bounds();
  }

  /// Rounding in the sums of `nearest` and `sweep` stays far below this, however far from the world's middle.
  static float slackAt(Vec3 place) {
    return 0.01f + 1e-5f * std::max({std::abs(place.x), std::abs(place.y), std::abs(place.z)});
  }
  /// Whether an obstacle lies so far from a box that neither capsule, nor a cast within the box, can meet it: its
  /// bounds and the box lie apart by more than rounding could make up.
  bool isClear(std::size_t obstacle, Vec3 low, Vec3 high) const {
    const Vec3 slack(slackAt(low));
    return !room.obstacleBounds[obstacle].overlaps({low - slack, high + slack});
  }
  /// Both capsules with their feet at `place` lie within a box from the feet up to the top of the whole one.
  bool isClear(std::size_t obstacle, Vec3 place) const {
    return isClear(obstacle, place - Vec3(radius, 0, radius), place + Vec3(radius, size.y, radius));
  }

  /// What moves near it, when either has a body: the capsules of characters and the colliders of the rest are
  /// among the obstacles already, but the bodies are not.
  void gatherBodies(Vec3 displacement) {
    std::optional<float> reach, looseReach;
    for (const Proxy* other : world.allMovers()) {
      // It never meets itself.
      if (&other->collider == &character) continue;
      // A body keeps characters out even where the collider that carries it lets them through.
      if (other->isTrigger || (!other->collider.blocksCharacters && other->collider.body().empty())) continue;
      const bool isCharacter = other->collider.isCharacter();
      // Whatever else moves is, beside its collider, only its body.
      if (other->collider.body().empty() && (!isCharacter || character.body().empty())) continue;
      const auto* controller = isCharacter ? static_cast<const CharacterController*>(&other->collider) : nullptr;
      // Far ones are passed over before their shapes are worked out, and the farthest before its own is.
      const Kept* standing = controller ? &controller->standing() : nullptr;
      const Vec3 otherFeet = standing ? standing->feet : other->object().position();
      const float apart = glm::length(math::flat(otherFeet - feet));
      const float otherReach = standing ? standing->reach : other->collider.bodyReach();
      if (!reach) {
        if (!looseReach) looseReach = character.reachAt(scale) + glm::length(math::flat(displacement));
        if (apart > *looseReach + otherReach) continue;
        reach = reachOf(shapeAt(feet), feet) + glm::length(math::flat(displacement));
      }
      if (apart > *reach + otherReach) continue;
      if (!ignores(*other)) gather(*other, controller, otherFeet, *reach);
    }
  }

  /// One that may be near enough to meet: out of line, since most are passed over before this.
  [[gnu::noinline]] void gather(const Proxy& other, const CharacterController* controller, Vec3 otherFeet,
                                float reach) {
    if (bodyCount == room.bodies.size()) room.bodies.emplace_back();
    Body& body = room.bodies[bodyCount];
    Vec3 from = otherFeet;
    float shapeReach;
    if (controller) {
      const Kept& shaped = controller->standingShape();
      body.kept = &shaped;
      from = shaped.shape.front().from;
      shapeReach = shaped.shapeReach;
    } else {
      body.kept = nullptr;
      body.bodyShape = other.collider.bodyNow();
      body.bodyBalls.of(body.bodyShape);
      shapeReach = reachOf(body.bodyShape, from);
    }
    if (glm::length(math::flat(from - feet)) > reach + shapeReach) return;
    body.proxy = &other;
    ++bodyCount;
  }

  bool passesThrough(const Proxy& other) const { return !other.collider.blocksCharacters || ignores(other); }
  bool ignores(const Proxy& other) const {
    if (other.isLoose || isWithin(other.object(), character.object())) return true;
    return std::ranges::any_of(character.ignored,
                               [&](const auto& ignored) { return ignored && isWithin(other.object(), *ignored); });
  }

  /// Another body is no step to climb, and nor is anything in the air: then the capsule reaches down to the feet, so
  /// that a small animal is met by the legs rather than passing under the belly, and a log by the hooves rather than
  /// passing through them.
  Meeting nearestOf(const Part& obstacle) const { return meetingAt(feet, obstacle); }
  /// Nor is the sloping foot of a rock or a post too steep to stand on that rises well above a step: the legs keep
  /// out of it, as the body does.
  Meeting meetingAt(Vec3 place, const Part& obstacle) const {
    const auto whole = [&] {
      return nearest(Convex::at(wholeCapsule, place + math::up * (size.y / 2)), obstacle.convex);
    };
    if (isRising || !wasGrounded || obstacle.owner->isMover) return whole();
    const Meeting raised = nearest(Convex::at(capsule, place + math::up * ((size.y + step) / 2)), obstacle.convex);
    // The whole capsule lies within a step of the raised one.
    if (raised.distance > step || obstacle.convex.bounds().max.y <= place.y + step) return raised;
    const Meeting low = whole();
    const bool isFace = low.normal.y < steepest && std::abs(low.normal.y) <= level;
    return low.distance < 0 && low.distance < raised.distance && isFace ? low : raised;
  }
  float depthAt(Vec3 place, const Part& obstacle) const { return std::max(0.0f, -meetingAt(place, obstacle).distance); }

  void note(const Proxy& proxy, const Meeting& meeting, bool& flag) {
    flag = true;
    if (listens) remember(proxy, meeting);
  }
  [[gnu::cold]] void remember(const Proxy& proxy, const Meeting& meeting) {
    const auto isSame = [&](const Touched& each) {
      return each.proxy == &proxy && glm::dot(each.meeting.normal, meeting.normal) > 0.99f;
    };
    if (std::ranges::none_of(touched, isSame)) touched.push_back({&proxy, meeting});
  }

  void goAcross(Vec3 stride) {
    const Vec3 start = feet;
    feet += stride;
    const bool isFree = pushOutOfObstacles(stride);
    keepOffSteepLand(start);
    // In a narrowing gap, the walls only push it into each other.
    if (!isFree && deepestOverlap() > overlapAt(start) + settled) feet = start;
  }

  /// Answers whether it came to rest.
  bool pushOutOfObstacles(Vec3 stride, bool onlyMovers = false) {
    for (int round = 0; round < mostPushes; ++round) {
      bool pushed = false;
      for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Part& obstacle = obstacles[i];
        if (onlyMovers && !obstacle.owner->isMover) continue;
        if (isClear(i, feet)) continue;
        const Meeting meeting = nearestOf(obstacle);
        if (meeting.distance > -settled || std::abs(meeting.normal.y) > level) continue;
        pushed |= pushOutOf(obstacle, meeting, stride);
      }
      for (const Body& other : bodies()) {
        if (meetingWith(feet, other).depth >= settled) pushed |= pushOutOf(other, stride);
      }
      if (!pushed) return true;
    }
    return false;
  }

  /// Pushes it out of an obstacle that it reaches into from the side, as far as it should go, and answers whether
  /// it went. Out of line, as most strides reach into nothing.
  [[gnu::noinline]] bool pushOutOf(const Part& obstacle, const Meeting& meeting, Vec3& stride) {
    const Vec3 outward = glm::normalize(math::flat(meeting.normal));
    float push = std::min(-meeting.distance / glm::dot(outward, meeting.normal), radius);
    // What moves takes back what the character's own stride took it deeper in, and no more: it stops one that
    // walks into it or along it, and never pushes one that stands or walks away.
    // Being placed counts as its own stride.
    if (obstacle.owner->isMover) {
      // One that has been put somewhere new steps out of whoever it was put into.
      const float before =
          placedFrom ? std::min(depthAt(feet - stride, obstacle), depthAt(placedFrom->position, obstacle)) : 0;
      push = std::min(push, -meeting.distance - before);
    }
    if (push <= 0) return false;
    feet += outward * push;
    stride += outward * push;
    note(*obstacle.owner, meeting, flags.sides);
    return true;
  }

  /// A long body, like any other that moves, takes back only what the stride took it deeper in: its legs and its
  /// length each, so that another's head that stands between its legs does not hide a neck that swings into it.
  [[gnu::noinline]] bool pushOutOf(const Body& other, Vec3& stride) {
    BodyMeeting meeting = apart;
    float push = 0;
    for (const Limbs limbs : {legs, Limbs{1, shapeAt(feet).size()}}) {
      const BodyMeeting met = meetingWith(feet, other, limbs);
      if (met.depth < settled) continue;
      // Turning counts as its own stride too: one that swings its head into another steps back.
      const float before =
          placedFrom ? std::min(depthWith(feet - stride, other, limbs), depthWith(*placedFrom, other, limbs)) : 0;
      if (met.depth - before > push) std::tie(meeting, push) = std::pair(met, met.depth - before);
    }
    push = std::min(push, radius);
    if (push <= 0) return false;
    Vec3 outward = math::flat(meeting.normal);
    if (glm::length(outward) < 0.01f) outward = math::flat(feet - other.proxy->object().position());
    if (glm::length(outward) < 0.01f) return false;
    outward = glm::normalize(outward);
    feet += outward * push;
    stride += outward * push;
    note(*other.proxy, {other.proxy->object().position(), meeting.normal, -meeting.depth}, flags.sides);
    return true;
  }

  std::span<const Body> bodies() const { return {room.bodies.data(), bodyCount}; }

  /// Some of its own shape: the capsule of its legs comes first, then the limbs of its body.
  struct Limbs {
    std::size_t first, end;
  };
  static constexpr Limbs legs{0, 1}, whole{0, std::numeric_limits<std::size_t>::max()};

  /// Limbs whose bounds lie apart are apart, however deep within the bounds they reach. Only a meeting that is not
  /// apart counts, so it is the same as `meetingOf` whenever that one is not.
  BodyMeeting meetingWith(Vec3 place, const Body& other, Limbs limbs = whole) const {
    const Balls& own = ownBalls();
    const Vec3 middle = place + own.whole.middle;
    // Well beyond what rounding in the sums of either could make up.
    const float slack = 0.01f + 1e-5f * std::max({std::abs(middle.x), std::abs(middle.y), std::abs(middle.z)});
    const auto isApart = [slack](Vec3 one, float oneRadius, const Ball& other) {
      const float gap = oneRadius + other.radius + slack;
      const Vec3 between = one - other.middle;
      return gap > 0 && glm::dot(between, between) > gap * gap;
    };
    const Balls& otherBalls = other.balls();
    const std::vector<Limb>& otherShape = other.shape();
    if (isApart(middle, own.whole.radius, otherBalls.whole)) return apart;
    const std::vector<Limb>& shape = shapeAt(place);
    BodyMeeting deepest = apart;
    for (std::size_t i = limbs.first; i < std::min(limbs.end, shape.size()); ++i) {
      const Vec3 limbMiddle = place + own.limbs[i].middle;
      const float limbRadius = own.limbs[i].radius;
      if (isApart(limbMiddle, limbRadius, otherBalls.whole)) continue;
      for (std::size_t j = 0; j < otherShape.size(); ++j) {
        if (!isApart(limbMiddle, limbRadius, otherBalls.limbs[j])) meet(shape[i], otherShape[j], deepest);
      }
    }
    return deepest;
  }
  float depthWith(Vec3 place, const Body& other, Limbs limbs) const {
    return std::max(0.0f, meetingWith(place, other, limbs).depth);
  }
  float depthWith(const Pose& place, const Body& other, Limbs limbs) const {
    if (!hasPlacedShape) {
      character.placeShape(place.position, place.rotation, room.placedShape);
      hasPlacedShape = true;
    }
    BodyMeeting deepest = apart;
    for (std::size_t i = limbs.first; i < std::min(limbs.end, room.placedShape.size()); ++i) {
      for (const Limb& otherLimb : other.shape()) meet(room.placedShape[i], otherLimb, deepest);
    }
    return std::max(0.0f, deepest.depth);
  }

  /// The character's own shape about its feet, as it faces through the move.
  const Kept& turnedShape() const {
    if (!ownShape) ownShape = &character.turnedAs(turned, scale);
    return *ownShape;
  }
  const std::vector<Limb>& offsets() const { return turnedShape().offsets; }
  const Balls& ownBalls() const {
    turnedShape();
    return character.offsetBalls();
  }

  /// The character's own shape with its feet at `place`, as it last stood at one of the last two places asked for.
  const std::vector<Limb>& shapeAt(Vec3 place) const {
    for (Room::Placed& each : room.placed) {
      if (each.isSet && isSame(each.feet, place)) return each.shape;
    }
    Room::Placed& older = room.placed[nextPlaced];
    nextPlaced = 1 - nextPlaced;
    older.isSet = true;
    older.feet = place;
    placeAt(place, offsets(), older.shape);
    return older.shape;
  }

  [[gnu::cold]] float deepestOverlap() const {
    float deepest = 0;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
      if (!isClear(i, feet)) deepest = std::max(deepest, -nearestOf(obstacles[i]).distance);
    }
    for (const Body& other : bodies()) deepest = std::max(deepest, meetingWith(feet, other).depth);
    return deepest;
  }

  [[gnu::cold]] float overlapAt(Vec3 place) {
    std::swap(feet, place);
    const float depth = deepestOverlap();
    feet = place;
    return depth;
  }

  void keepOffSteepLand(Vec3 start) {
    const Proxy* terrain = world.terrainAt(start);
    if (!terrain) return;
    const Heightfield& land = *terrain->land;
    if (!world.terrainAt(feet)) keepOnLand(land);
    const float standing = std::max(feet.y, land.heightAt(start)) + settled;
    if (isBarred(land, standing)) slideAlongSteepLand(*terrain, start, standing);
  }
  bool isBarred(const Heightfield& land, float standing) const {
    return land.heightAt(feet) > standing && land.normalAt(feet).y < steepest;
  }
  [[gnu::cold]] void keepOnLand(const Heightfield& land) {
    const Vec3 inside = glm::clamp(feet, land.corner(0, 0), land.corner(land.columns - 1, land.rows - 1));
    feet = {inside.x, feet.y, inside.z};
    flags.sides = true;
  }
  [[gnu::cold]] void slideAlongSteepLand(const Proxy& terrain, Vec3 start, float standing) {
    const Vec3 normal = terrain.land->normalAt(feet);
    note(terrain, {feet, normal}, flags.sides);
    feet -= math::project(feet - start, math::flat(normal));
    if (isBarred(*terrain.land, standing)) feet = start;
  }

  void goUpOrDown(Vec3 stride) {
    const float start = feet.y;
    feet.y += stride.y;
    if (stride.y > 0) duckUnderCeilings(start);
    // Coming down beside another body, or beside anything from the air, it slides off instead of sinking in.
    if (stride.y < 0) pushOutOfObstacles({0, stride.y, 0}, wasGrounded);
    // Walking down a slope or a step, it keeps its feet on the ground.
    const bool clings = wasGrounded && stride.y <= 0;
    const float reach = clings ? std::min(1.5f * glm::length(math::flat(stride)), step) + settled : 0;
    const std::optional<Touched> floor = findFloor(std::max(start, feet.y) + step, feet.y - reach);
    flags.below = false;
    if (floor) {
      feet.y = floor->meeting.point.y;
      if (stride.y <= 0) note(*floor->proxy, floor->meeting, flags.below);
    }
    wasGrounded = flags.below;
  }

  [[gnu::cold]] void duckUnderCeilings(float start) {
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
      const Part& obstacle = obstacles[i];
      if (isClear(i, feet)) continue;
      const Meeting meeting = nearestOf(obstacle);
      if (meeting.distance >= 0 || meeting.normal.y > -level) continue;
      feet.y = std::max(start, feet.y + meeting.distance);
      note(*obstacle.owner, meeting, flags.above);
    }
  }

  /// The highest footing between two heights; the terrain counts however far above it is.
  std::optional<Touched> findFloor(float highest, float lowest) const {
    std::optional<Touched> floor;
    if (const Proxy* terrain = world.terrainAt(feet)) {
      const Vec3 point(feet.x, terrain->land->heightAt(feet), feet.z);
      if (point.y >= lowest) floor = {terrain, {point, terrain->land->normalAt(feet)}};
    }
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
      const Part& obstacle = obstacles[i];
      // Both casts go down within the round of the feet, the round of the second from the lowest to above the
      // highest.
      if (isClear(i, {feet.x - radius, lowest, feet.z - radius},
                  {feet.x + radius, highest + 2 * radius, feet.z + radius}))
        continue;
      const auto met = sweep({feet.x, highest, feet.z}, 0, -math::up, highest - lowest, obstacle.convex);
      if (met && met->distance > 0 && met->normal.y >= steepest) {
        if (!floor || met->point.y > floor->meeting.point.y) floor = {obstacle.owner, *met};
      }
      // The round of the feet rests on the edge of a step that the middle has not reached or has gone past.
      if (obstacle.owner->isMover) continue;
      const std::optional<Meeting> rim = edgeBelow(highest, lowest, obstacle);
      if (rim && (!floor || rim->point.y > floor->meeting.point.y)) floor = {obstacle.owner, *rim};
    }
    return floor;
  }

  /// Where the feet would stand on an obstacle's edge, the bottom of the capsule's round resting on it.
  std::optional<Meeting> edgeBelow(float highest, float lowest, const Part& obstacle) const {
    const auto met = sweep({feet.x, highest + radius, feet.z}, radius, -math::up, highest - lowest, obstacle.convex);
    if (!met || met->distance <= 0) return {};
    if (met->normal.y < steepest) {
      // An edge, or a slope too steep to stand on: what lies just inside the edge tells.
      constexpr float inside = 0.01f;
      const Vec3 top = met->point - math::normalized(math::flat(met->normal)) * inside;
      const auto face = sweep({top.x, highest, top.z}, 0, -math::up, highest - lowest, obstacle.convex);
      if (!face || face->distance <= 0 || face->normal.y < steepest) return {};
    }
    return Meeting{{feet.x, highest - met->distance, feet.z}, met->normal, met->distance};
  }

  const CharacterController& character;
  Room& room;
  World& world = World::current();
  std::size_t bodyCount = 0;  ///< Of `room.bodies`.
  const Quat turned = character.object().rotation();
  mutable const Kept* ownShape = nullptr;  ///< Worked out once it is needed.
  mutable int nextPlaced = 0;
  /// As it stood where its last move left it, and faced so; the same for every body.
  mutable bool hasPlacedShape = false;
  std::vector<Part>& obstacles = world.scratch;
  const Vec3 scale;  ///< Of the object in the world.
  const Vec3 size;
  const float radius;
  const float step;
  const float steepest;  ///< The least height of a walkable normal.
  const std::pair<btCapsuleShape, btCapsuleShape>& capsules;
  const btCapsuleShape& capsule = capsules.first;
  const btCapsuleShape& wholeCapsule = capsules.second;
  bool wasGrounded;
  const bool isRising;
  /// Nothing that is heard can come or go during a walk, which runs no game code.
  const bool listens = !character.hit.empty();
  const std::optional<Pose> placedFrom;  ///< The feet, and how the object faced.
};

CharacterController::CharacterController(float radius, float height)
    : Collider({0, height / 2, 0}), radius(radius), height(height) {
  blocksCharacters = false;
  isMover = true;
  character = true;
}

CharacterController::~CharacterController() = default;

CollisionFlags CharacterController::move(Vec3 displacement) {
  if (!proxy || displacement == Vec3{} || !std::isfinite(glm::length(displacement))) return flags;
  const Vec3 position = object().position();
  const Vec3 middle = object().toWorld(center);
  const bool wasPutElsewhere = glm::distance(position, lastPosition) > radius;
  if (wasPutElsewhere) {
    flags = {};
    proxy->lastStepCenter = middle;
  }

  const Vec3 feet = middle - math::up * (std::max(height / 2, radius) * object().worldScale().y);
  const bool wasPlaced = position != lastPosition && glm::distance(position, lastPosition) <= radius;
  const std::optional<Pose> placedFrom =
      wasPutElsewhere ? std::nullopt
                      : std::optional<Pose>({wasPlaced ? feet + (lastPosition - position) : feet, lastRotation});
  if (!room) room = std::make_unique<Room>();
  const Walk walk(*this, *room, feet, displacement, placedFrom);
  flags = walk.flags;
  lastPosition = position + (walk.feet - feet);
  lastRotation = object().rotation();
  if (lastPosition != position) object().setPosition(lastPosition);

  if (!walk.touched.empty()) walk.raiseHits(displacement);
  return walk.flags;
}

}  // namespace brindlemoor::physics
