/*
 * Vector, angle and rotation helpers on top of glm, in degrees outside and radians inside.
 * Directions pass through normalized(), which returns zero for a vector too short to have one; the
 * rotation builders test for that zero and fall back to the identity, so no NaN arises from
 * dividing by no length.
 */
#include "platform/math/math.h"

namespace brindlemoor::math {
namespace {

constexpr float negligible = 0.00001f;

Vec3 anyPerpendicular(Vec3 direction) {
  // Near the vertical, a cross product with up would shrink towards zero, so right takes its
  // place.
  return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? up : right));
}

}  // namespace

float moveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

Vec3 moveTowards(Vec3 value, Vec3 target, float maxStep) {
  const float distance = glm::distance(value, target);
  // The test for zero matters when maxStep is negative: it keeps the division from being by zero.
  return distance <= maxStep || distance == 0 ? target : value + (target - value) * (maxStep / distance);
}

Vec3 smoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  // The floor keeps the stiffness finite for a smoothTime of zero.
  const float stiffness = 2 / std::max(smoothTime, 0.0001f);
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 offset = value - target;
  // The exact solution of the spring for a target at rest, not a small step towards it, so a long
  // frame cannot make it blow up.
  const Vec3 drift = (velocity + stiffness * offset) * seconds;
  velocity = (velocity - stiffness * drift) * decay;
  const Vec3 left = (offset + drift) * decay;
  // A negative product means that the step went past the target; it then stops there and loses its
  // velocity.
  if (glm::dot(offset, left) >= 0) return target + left;
  velocity = {};
  return target;
}

int roundToEven(float value) { return int(std::lrint(value)); }

float wrapAngle(float angle) {
  // For -90 the floor is -1, which gives 270.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  // A tiny negative angle rounds up to a whole turn.
  return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

float deltaAngle(float from, float to) {
  // From 10 to 350 the turn is 340, which becomes -20; exactly 180 stays positive.
  const float turn = wrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 normalized(Vec2 vector) { return Vec2(normalized(Vec3(vector, 0))); }

Vec3 normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > negligible ? vector / length : Vec3{};
}

Vec3 clampLength(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 project(Vec3 vector, Vec3 direction) {
  const Vec3 unit = normalized(direction);
  return unit * glm::dot(vector, unit);
}

float yawOf(Vec3 direction) { return degrees(std::atan2(direction.x, direction.z)); }

Vec3 heading(float yaw) { return {std::sin(radians(yaw)), 0, std::cos(radians(yaw))}; }

Vec3 slerp(Vec3 a, Vec3 b, float t) {
  if (t >= 1) return b;
  const float lengthA = glm::length(a), lengthB = glm::length(b);
  // A vector of almost no length has no direction to turn, so it is blended in a straight line.
  if (t <= 0 || lengthA < negligible || lengthB < negligible) return lerp(a, b, t);
  // Turns the unit vector of a by its share of the way, then gives it the blended length.
  return slerp(Quat{}, fromTo(a, b), t) * (a / lengthA) * lerp(lengthA, lengthB, t);
}

// The rightmost factor acts first.
Quat euler(Vec3 angles) { return angleAxis(angles.y, up) * angleAxis(angles.x, right) * angleAxis(angles.z, forward); }

Vec3 eulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // The length of the forward axis on the ground. It is never negative, so pitch stays within a
  // quarter turn of level, and looking up by 10 reads as 350.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll are one turn: call it yaw.
  const bool vertical = level < 0.0001f;
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  // Rounding noise just below zero must not read back as 359.9999.
  const auto tidy = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : wrapAngle(degrees(angle)); };
  return {tidy(pitch), tidy(yaw), tidy(roll)};
}

Quat angleAxis(float angle, Vec3 axis) {
  const Vec3 unit = normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(radians(angle), unit);
}

Quat lookRotation(Vec3 direction, Vec3 upward) {
  const Vec3 z = normalized(direction);
  if (z == Vec3{}) return {};
  const Vec3 x = normalized(glm::cross(upward, z));
  // Looking along upward leaves no sideways axis, so the shortest turn from forward decides the
  // roll.
  if (x == Vec3{}) return fromTo(forward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat fromTo(Vec3 from, Vec3 to) {
  const Vec3 a = normalized(from), b = normalized(to);
  if (a == Vec3{} || b == Vec3{}) return {};
  const float cosine = glm::dot(a, b);
  // Opposite directions have a cross product near zero and so no axis; a half turn about any
  // perpendicular will do.
  if (cosine < -0.999999f) return angleAxis(180, anyPerpendicular(a));
  // Normalising this halves the angle without trigonometry: at a right angle w is 1 and the cross
  // product has length 1, which is a half angle of 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float angleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, in 0..180.
  return degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerp(Quat a, Quat b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Quat lerpUnclamped(Quat a, Quat b, float t) { return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t); }

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

}  // namespace brindlemoor::math
