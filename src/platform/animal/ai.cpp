#include "platform/animal/ai.h"

#include "platform/navigation/agent.h"
#include "platform/navigation/mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"

namespace brindlemoor::animal {
namespace {

constexpr float replanSeconds = 0.4f;
constexpr float cornerReach = 0.7f;
constexpr float placeReach = 0.4f;
constexpr float walkingSpeed = 1.7f;
/// Metres per second of pace for each metre that a follower is behind.
constexpr float eagerness = 1.3f;
/// A resting follower lets its target get this much further before it sets off again.
constexpr float restSlack = 1.2f;

float levelDistance(Vec3 a, Vec3 b) { return glm::length(math::flat(a - b)); }

void halt(const scene::Component& driver) {
  if (const Ref<Animal> animal = driver.get<Animal>()) animal->stop();
}

}  // namespace

void Headway::watch(Animal& animal, Vec3 goal) {
  constexpr float leastHeadway = 0.8f, jumpAfter = 1, slipAfter = 3, slipLength = 2.5f;
  scene::Object& object = animal.object();
  if (!animal.isLive() || levelDistance(object.position(), mark) > leastHeadway) return reset(object.position());
  const float before = std::exchange(stuckFor, stuckFor + time::delta());
  if (before < jumpAfter && stuckFor >= jumpAfter) animal.activateState(jumpStateId.ID);
  if (stuckFor < slipAfter) return;
  // It lands only where it has room, not inside whoever or whatever it was stuck behind.
  const Ref<physics::CharacterController> body = object.get<physics::CharacterController>();
  const float radius = body ? body->radius : 0.5f, height = body ? body->height : 1.5f;
  for (const float length : {slipLength, slipLength / 2}) {
    Vec3 beyond = math::moveTowards(object.position(), goal, length);
    beyond.y = physics::groundHeight(beyond);
    const Vec3 middle = beyond + math::up * std::max(height / 2, radius + 0.1f);
    if (physics::isBlocked(middle, radius, physics::Against::Everything)) continue;
    object.setPosition(beyond);
    break;
  }
  reset(object.position());
}

void Headway::reset(Vec3 position) {
  mark = position;
  stuckFor = 0;
}

void AiControl::setTarget(Ref<scene::Object> followed) {
  target = std::move(followed);
  replanIn = 0;
  resting = false;
}

void AiControl::onFrame() {
  const Ref<Animal> animal = get<Animal>();
  if (!animal) return;
  const Vec3 position = object().position();
  if (!target) return rest(*animal);

  const bool isCreature = target->get<physics::CharacterController>() || target->get<navigation::Agent>();
  const float behind = levelDistance(position, target->position()) - (isCreature ? stoppingDistance : placeReach);
  if (behind <= (resting ? restSlack : 0)) return rest(*animal);
  const std::optional<Vec3> corner = nextCorner();
  if (!corner) return rest(*animal);

  resting = false;
  // On a path that ends short of the target, it slows down for the end.
  const float left = !endsAtTarget && corners.size() == 1 ? std::min(behind, levelDistance(position, *corner)) : behind;
  animal->moveTowards(*corner - position, std::min(walkingSpeed + left * eagerness, maxSpeed));
  // Pressed against whatever the target stands on or behind, it is as near as it can get.
  if (!corners.empty()) headway.watch(*animal, *corner);
}

void AiControl::onDisable() {
  halt(*this);
  replanIn = 0;
}

void AiControl::rest(Animal& animal) {
  if (!std::exchange(resting, true)) animal.stop();
  headway.reset(object().position());
}

std::optional<Vec3> AiControl::nextCorner() {
  const Vec3 position = object().position();
  replanIn -= time::delta();
  if (replanIn <= 0) {
    replanIn = replanSeconds;
    const navigation::Path path = navigation::findPath(position, target->position());
    corners.assign(path.corners.begin() + (path.corners.empty() ? 0 : 1), path.corners.end());
    // The target may stand nearer to an obstacle than the mesh goes, or there may be no mesh.
    endsAtTarget = path.complete || path.corners.empty();
  }
  while (!corners.empty() && levelDistance(position, corners.front()) < cornerReach) corners.erase(corners.begin());
  if (!corners.empty()) return corners.front();
  return endsAtTarget ? std::optional(target->position()) : std::nullopt;
}

void WaypointRunner::onFrame() {
  const Ref<Animal> animal = get<Animal>();
  if (!animal || hasArrived()) return;
  const Vec3 position = object().position();
  // The faster it goes, the sooner it turns for the next waypoint.
  const float reach = 1.2f + 0.25f * animal->groundSpeed();
  if (levelDistance(position, waypoints[next]) < reach && ++next == waypoints.size() && loop) next = 0;
  if (hasArrived()) return animal->stop();

  const Vec3 direction = math::normalized(math::flat(waypoints[next] - position));
  speed > 0 ? animal->moveTowards(direction, speed) : animal->moveTowards(direction);
  if (!animal->isJumping() && facesHurdle(*animal)) animal->activateState(jumpStateId.ID);
  headway.watch(*animal, waypoints[next]);
}

void WaypointRunner::onDisable() { halt(*this); }

bool WaypointRunner::facesHurdle(const Animal& animal) const {
  constexpr float secondsToTop = 0.39f, hurdleHalfWidth = 8, barHeight = 0.75f;
  const float takeOff = std::max(animal.groundSpeed() * secondsToTop, 1.8f);
  const Vec3 position = object().position(), heading = object().forward();
  for (Vec3 hurdle : hurdles) {
    const float ahead = glm::dot(hurdle - position, heading);
    if (ahead > takeOff / 2 && ahead < takeOff && levelDistance(hurdle, position) < hurdleHalfWidth) return true;
  }
  if (!jumpsObstacles) return false;
  const auto meets = [&](float height, float radius) {
    const auto hit = physics::sphereCast(position + math::up * height, radius, heading, takeOff - radius,
                                         physics::Against::Obstacles);
    // A slope is run up, and a rail alongside is followed.
    return hit && glm::dot(math::flat(hit->normal), heading) < -0.65f && hit->point.y > position.y + 0.4f;
  };
  return meets(barHeight, 0.35f) && !meets(animal.jumpHeight + 0.4f, 0);
}

}  // namespace brindlemoor::animal
