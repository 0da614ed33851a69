#include "platform/navigation/agent.h"

#include "platform/navigation/route.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/time.h"

namespace brindlemoor::navigation {
namespace {

/// A destination that has moved by less than this, or by less than this share of the way there, keeps its path.
constexpr float replanDistance = 0.1f, replanShare = 0.05f;
constexpr float shoveSpeed = 3;
constexpr int framesBetweenShortCuts = 20;

float lengthOf(const Route& route) {
  float length = 0;
  Vec3 from = route.position();
  for (Vec3 corner : route.corners()) length += glm::length(math::flat(corner - std::exchange(from, corner)));
  return length;
}

}  // namespace

/// Moves every live agent once a frame.
class Crowd : public scene::Service {
 public:
  std::vector<Agent*> agents;

  bool isAgent(const scene::Object& object) const {
    return std::ranges::any_of(agents, [&](const Agent* agent) { return &agent->object() == &object; });
  }

 private:
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Navigation || time::delta() <= 0) return;
    for (Agent* agent : agents) {
      if (agent->findFooting()) agent->advance(shoveOn(*agent), time::delta());
    }
    // Last, when everyone else has moved for this frame. One that another pushed back into a third has a second go.
    bool moved = false;
    for (Agent* agent : agents) moved |= agent->keepClear(*this);
    if (moved) {
      for (Agent* agent : agents) agent->keepClear(*this);
    }
    for (Agent* agent : agents) agent->settledFacing = agent->object().rotation();
  }

  /// Those who walk make way: apart, and to the right so that two who meet head on get past each other.
  Vec3 shoveOn(const Agent& agent) const {
    Vec3 shove;
    if (agent.radius <= 0 || agent.currentVelocity == Vec3{}) return shove;
    for (const Agent* other : agents) {
      if (other == &agent || other->radius <= 0 || !other->placedAt) continue;
      const Vec3 apart = math::flat(*agent.placedAt - *other->placedAt);
      const float room = agent.radius + other->radius;
      if (glm::dot(apart, apart) >= room * room) continue;
      const Vec3 away = math::normalized(apart);
      shove += (away + glm::cross(away, math::up)) * math::inverseLerp(room, room / 2, glm::length(apart));
    }
    return shove * shoveSpeed;
  }
};

Agent::Agent() = default;

Agent::~Agent() = default;

void Agent::onEnable() {
  physics::Collider::markAsMover(object());
  scene::service<Crowd>().agents.push_back(this);
}

bool Agent::carriesBody() {
  if (!bodyLooked) {
    bodyLooked = true;
    bodyCarrier = physics::Collider::carryingBody(object());
  }
  return bodyCarrier && !bodyCarrier->body().empty();
}

void Agent::onDisable() {
  std::erase(scene::service<Crowd>().agents, this);
  route.reset();
  placedAt.reset();
  settledFacing.reset();
  bodyLooked = false;
  currentVelocity = {};
}

void Agent::setDestination(Vec3 point) {
  const float tolerance = std::max(replanDistance, remaining * replanShare);
  const bool isPlanned = route && goal && glm::distance(point, plannedGoal) < tolerance;
  goal = point;
  if (isPlanned || !isLive()) return;
  const Route* before = route.get();
  if (findFooting() && before) plan();
}

Vec3 Agent::destination() const { return goal.value_or(object().position()); }

bool Agent::pathPending() const { return goal && !route; }

/// Finds the mesh anew after a teleport.
bool Agent::findFooting() {
  const Vec3 position = object().position();
  if (route && placedAt && glm::distance(position, *placedAt) < 0.001f && route->isOnLiveMesh()) return true;
  route = Route::startingAt(position);
  if (!route) {
    placedAt.reset();
    currentVelocity = {};
    return false;
  }
  standOnRoute();
  plan();
  return true;
}

void Agent::plan() {
  if (goal) {
    plannedGoal = *goal;
    route->planTo(*goal);
  }
  remaining = lengthOf(*route);
}

Vec3 Agent::wantedVelocity(float seconds) const {
  const float left = remaining - stoppingDistance;
  if (isStopped || left <= 0 || route->corners().empty()) return {};
  float pace = std::min(speed, remaining / seconds);
  // It aims a little inside its stopping distance, so as to get there at all.
  constexpr float overshoot = 0.05f;
  if (autoBraking || stoppingDistance > 0) pace = std::min(pace, std::sqrt(acceleration * (left + overshoot)));
  const Vec3 direction = math::normalized(math::flat(route->corners().front() - route->position()));
  // Facing the wrong way, it slows down to turn rather than run backwards.
  if (angularSpeed > 0) pace *= math::lerp(0.3f, 1.0f, 0.4f + glm::dot(direction, object().forward()));
  return direction * pace;
}

void Agent::advance(Vec3 shove, float seconds) {
  const Vec3 wanted = wantedVelocity(seconds);
  // Turning and braking take hold more firmly than speeding up, so that it neither orbits nor overruns a point.
  const bool speedsUp = glm::dot(wanted - currentVelocity, currentVelocity) >= 0;
  currentVelocity = math::moveTowards(currentVelocity, wanted, acceleration * (speedsUp ? 1 : 3) * seconds);
  if (currentVelocity == Vec3{}) return;

  const auto& corners = route->corners();
  if (corners.size() > 1 && time::frameCount() % framesBetweenShortCuts == 0) route->straightenTowards(corners[1]);
  const Vec3 step = (currentVelocity + shove) * seconds;
  route->moveTo(
      route->position() +
      (carriesBody() ? shortOfBodies(step, physics::BodiesNear(object(), glm::length(math::flat(step)))) : step));
  remaining = lengthOf(*route);
  if (angularSpeed > 0 && wanted != Vec3{}) {
    const float yaw = math::yawOf(object().forward());
    const float turn = math::moveTowards(0, math::deltaAngle(yaw, math::yawOf(wanted)), angularSpeed * seconds);
    object().setRotation(math::angleAxis(yaw + turn, math::up));
  }
  standOnRoute();
}

Vec3 Agent::shortOfBodies(Vec3 step, const physics::BodiesNear& near) const {
  const float before = near.meetingAt({}).depth;
  const auto isDeeper = [&](Vec3 offset) { return near.meetingAt(offset).depth > before; };
  if (!isDeeper(step)) return step;
  // The furthest share of a step that takes it no deeper, to a centimetre.
  const auto furthest = [&](Vec3 from, Vec3 way) {
    float clear = 0, blocked = 1;
    while ((blocked - clear) * glm::length(way) > 0.01f) {
      const float middle = (clear + blocked) / 2;
      (isDeeper(from + way * middle) ? blocked : clear) = middle;
    }
    return from + way * clear;
  };
  const Vec3 reached = furthest({}, step);
  // The rest of it slides along the other, as a walker's does, so that one who stands in the way is walked round; but
  // one who is walked up to is where it was going.
  const physics::BodiesMeeting met = near.meetingAt(step);
  const Vec3 normal = math::flat(met.normal);
  const auto otherCollider = met.other ? met.other->get<physics::Collider>() : nullptr;
  const float otherReach = otherCollider ? otherCollider->bodyReach() : 0;
  if (glm::length(normal) < 0.01f || (goal && glm::length(math::flat(*goal - met.other->position())) < otherReach)) {
    return reached;
  }
  const Vec3 across = glm::normalize(normal);
  const Vec3 rest = step - reached;
  const Vec3 along = rest - across * std::min(glm::dot(rest, across), 0.0f);
  return along == rest ? reached : furthest(reached, along);
}

bool Agent::keepClear(const Crowd& crowd) {
  if (!route || !placedAt) return false;
  // Another agent makes room too, so it gives way to whoever does not first.
  const Vec3 push = physics::separation(
      object(), physics::Against::Everything, [&crowd](const scene::Object& other) { return crowd.isAgent(other); },
      carriesBody());
  if (push == Vec3{}) return false;
  route->moveTo(route->position() + push);
  standOnRoute();
  // Where the mesh ends short of the way out, a turn that swung its body into another's is taken back.
  if (!carriesBody() || !settledFacing || object().rotation() == *settledFacing) return true;
  const float depth = physics::meetingWithBodies(object()).depth;
  if (depth <= 0) return true;
  const Quat turned = object().rotation();
  object().setRotation(*settledFacing);
  if (physics::meetingWithBodies(object()).depth >= depth) object().setRotation(turned);
  return true;
}

void Agent::standOnRoute() {
  Vec3 position = route->position();
  // The mesh follows the ground only roughly.
  position.y = physics::groundHeight(position, 0.9f);
  object().setPosition(position);
  placedAt = object().position();
}

}  // namespace brindlemoor::navigation
