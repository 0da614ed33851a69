/*
 * Turns the change from one pose to the next into smoothed motion. Speed comes from the velocity
 * just smoothed and pace from that speed, so the steps must keep their order.
 */
#include "platform/animation/motion.h"

namespace brindlemoor::animation {
namespace {

constexpr float fastestRun = 45, fastestTurn = 900;
constexpr float shortestTeleport = 0.8f, smallestSnapTurn = 25;

}  // namespace

void MotionMeter::measure(Motion& motion, const Pose& pose, float size, float seconds) {
  const Sample now{pose.position, math::yawOf(pose.rotation * math::forward)};
  const Sample before = last.value_or(now);
  // Stored before the early return, so movement in a frame of no length is dropped, not added to
  // the next.
  last = now;
  if (seconds <= 0 || size <= 0) return;

  const Vec3 moved = now.position - before.position;
  // At 0.1 s the limit is 4.5, at 0.01 s the floor of 0.8. A longer leap leaves the velocity as it
  // was.
  if (glm::length(moved) <= std::max(shortestTeleport, fastestRun * seconds)) {
    // In the model's axes and size: 3 units in 0.5 s at size 2 give 3.
    const Vec3 velocity = glm::conjugate(pose.rotation) * moved / (seconds * size);
    motion.velocity = math::lerp(motion.velocity, velocity, math::approach(14, seconds));
  }
  const float turned = math::deltaAngle(before.yaw, now.yaw);
  if (std::abs(turned) <= std::max(smallestSnapTurn, fastestTurn * seconds)) {
    motion.turnRate = math::lerp(motion.turnRate, turned / seconds, math::approach(7, seconds));
  }
  // Left to fade for ever, they would end as denormal numbers, which are slow.
  if (glm::length(motion.velocity) < 1e-4f) motion.velocity = {};
  if (std::abs(motion.turnRate) < 1e-3f) motion.turnRate = 0;
  motion.speed = glm::length(math::flat(motion.velocity));
  motion.pace = math::lerp(motion.pace, motion.speed, math::approach(9, seconds));
  if (motion.pace < 1e-5f) motion.pace = 0;
}

}  // namespace brindlemoor::animation
