/*
 * Turns a destination into one turn of touch input. The next corner of a planned path gives a yaw,
 * which backing off or passing an obstacle may bend, and the sprint button, the camera drag and
 * the joystick then follow that yaw. The plan, the stuck timer and the preferred side carry over
 * between calls, so a journey needs `goTo` called turn after turn on the same object.
 */
#include "playtest/autoplayer/traveller.h"

#include "platform/navigation/mesh.h"
#include "platform/physics/physics.h"
#include "platform/touch/touch.h"
#include "platform/ui/canvas.h"

namespace brindlemoor::playtest {
namespace {

constexpr double planSeconds = 0.5, stuckSeconds = 2;
constexpr float cornerReach = 0.9f, sprintStretch = 9, slowingDistance = 4;
constexpr float kneeHeight = 0.5f, highestJump = 1.5f, bodyRadius = 0.4f;
/// From taking off to the top of a leap.
constexpr float risingSeconds = 0.38f;

/// How far ahead something stands that the navigation mesh does not know of.
std::optional<float> obstacleAhead(const View& view, float yaw, float height, float length) {
  const Vec3 origin = view.position + math::up * height;
  const auto hit = physics::sphereCast(origin, bodyRadius, math::heading(yaw), length, physics::Against::Obstacles);
  if (!hit || hit->object->get<physics::TerrainCollider>() || hit->object->get<physics::SceneryCollider>()) return {};
  return hit->distance;
}

}  // namespace

void steer(const View& view, Hands& hands, float yaw, float pace) {
  // The stick works relative to the camera: a yaw of 90 with the camera at 90 becomes heading 0,
  // straight ahead on the screen.
  const Vec3 onScreen = math::heading(yaw - view.cameraYaw) * pace;
  if (view.stick) hands.push(*view.stick, {onScreen.x, onScreen.z});
}

bool Traveller::goTo(const View& view, Hands& hands, Vec3 destination, float reach) {
  const float distance = view.distanceTo(destination);
  if (distance <= reach) return true;

  const Vec3 corner = nextCorner(view, destination);
  const float stretch = view.distanceTo(corner);
  float yaw = math::yawOf(corner - view.position);
  // An escape replaces the obstacle check, so nothing is jumped while backing off.
  if (const std::optional<float> escape = escapeYaw(view, yaw)) {
    yaw = *escape;
  } else {
    yaw = passObstacle(view, hands, yaw, stretch);
  }

  const bool isStraight = std::abs(math::deltaAngle(view.yaw, yaw)) < 25;
  if (isStraight && (view.isOnFoot ? distance > slowingDistance : stretch > sprintStretch)) {
    hands.hold(view.button("Sprint"));
  }
  if (view.isOnFoot) lookToward(view, hands, yaw);
  // A rider slows over the last 4 before `reach`: with a reach of 0.8, a distance of 2.8 is
  // halfway and gives a pace of 0.675.
  steer(view, hands, yaw, view.isOnFoot ? 1 : math::lerp(0.35f, 1.0f, (distance - reach) / slowingDistance));
  return false;
}

Vec3 Traveller::nextCorner(const View& view, Vec3 destination) {
  if (time::now() >= nextPlan || glm::distance(destination, plannedFor) > 2) {
    nextPlan = time::now() + planSeconds;
    plannedFor = destination;
    corners = navigation::findPath(view.position, destination).corners;
    // Reversed so that corners already reached can be popped off the back. The first corner of the
    // path is dropped at once.
    std::ranges::reverse(corners);
    if (!corners.empty()) corners.pop_back();
  }
  while (!corners.empty() && view.distanceTo(corners.back()) < cornerReach) corners.pop_back();
  // With no path, or no corner left, it heads straight for the destination.
  return corners.empty() ? destination : corners.back();
}

float Traveller::passObstacle(const View& view, Hands& hands, float yaw, float stretch) {
  // Looks further ahead at speed, 6.8 at a speed of 10, but not beyond the next corner, where the
  // way turns.
  const float sight = std::min(stretch, 3 + view.speed * risingSeconds);
  const std::optional<float> distance = obstacleAhead(view, yaw, kneeHeight, sight);
  if (!distance) return yaw;

  // The sphere's centre is a body radius above the highest jump, so its underside passes at 1.5. A
  // clear cast to 1 past the obstacle means that it can be leapt.
  if (view.button("Jump") && !obstacleAhead(view, yaw, highestJump + bodyRadius, *distance + 1)) {
    const bool facesIt = std::abs(math::deltaAngle(view.yaw, yaw)) < 30;
    if (facesIt && *distance < 0.8f + view.speed * risingSeconds) hands.hold(view.button("Jump"));
    return yaw;
  }
  // Tries the side used last before the other at each angle, so that the choice does not flip from
  // turn to turn. If 40 degrees is clear it turns 50, for some margin.
  for (float swerve = 20; swerve <= 100; swerve += 20) {
    for (const float each : {side, -side}) {
      if (obstacleAhead(view, yaw + each * swerve, kneeHeight, sight)) continue;
      side = each;
      return yaw + side * (swerve + 10);
    }
  }
  return yaw;
}

/// After a while with no headway it backs off, to either side in turn and each time for longer.
std::optional<float> Traveller::escapeYaw(const View& view, float yaw) {
  const double now = time::now();
  // A gap of over half a second since the last call counts as a rest, so time spent standing at a
  // goal or on another skill is not taken for being stuck.
  const bool wasResting = now - std::exchange(lastTurnAt, now) > planSeconds;
  if (wasResting || now < escapeEndsAt || view.distanceTo(lastProgress) > 1) {
    lastProgress = view.position;
    lastProgressAt = now;
  } else if (now - lastProgressAt > stuckSeconds) {
    // Successive escapes last 0.8, 1.2, 1.6, 2.0 and 2.4 seconds, then start again at 0.8.
    escapeEndsAt = now + 0.8 + 0.4 * (escapes++ % 5);
    side = -side;
  }
  return now < escapeEndsAt ? std::optional(yaw + side * 115) : std::nullopt;
}

/// The farmer faces where the camera does, and a drag turns that.
void Traveller::lookToward(const View& view, Hands& hands, float yaw) {
  constexpr float largestTurn = 18;
  if (!lookArea || !lookArea->isLive()) lookArea = scene::find<touch::LookArea>();
  if (!lookArea) return;
  // Closes half of the remaining angle each turn, up to 18 degrees: 20 off turns 10, 90 off turns
  // 18.
  const float turn = std::clamp(math::deltaAngle(view.cameraYaw, yaw) / 2, -largestTurn, largestTurn);
  hands.drag(*lookArea->get<ui::PointerArea>(), {turn / lookArea->degreesPerCanvasUnit * ui::pixelsPerUnit(), 0});
}

}  // namespace brindlemoor::playtest
