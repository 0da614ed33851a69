#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brindlemoor {

/// Metres; +x right, +y up, +z forward. Vectors start at zero, rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour as it is written in a paint program (sRGB), each part in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; the alpha stays.
  constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
}  // namespace colors

/// Angles are in degrees. Blend factors are clamped to 0..1 unless the name says otherwise.
namespace math {

inline constexpr float pi = 3.14159265358979f;
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

constexpr float radians(float degrees) { return degrees * (pi / 180); }
constexpr float degrees(float radians) { return radians * (180 / pi); }
constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
/// Where `value` lies between `a` and `b`, in 0..1.
constexpr float inverseLerp(float a, float b, float value) { return a == b ? 0 : clamp01((value - a) / (b - a)); }
/// As `inverseLerp`, but flat at both ends.
constexpr float smoothStep(float a, float b, float value) {
  const float t = inverseLerp(a, b, value);
  return t * t * (3 - 2 * t);
}
/// How much of `total` is done, in 0..1. A total of nothing counts as finished.
constexpr float progress(float done, float total) { return total > 0 ? clamp01(done / total) : 1; }
/// The share of the way to a target that closes in `seconds` at `rate` per second, alike at any frame rate.
inline float approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Steps by at most `maxStep` and lands exactly on the target.
float moveTowards(float value, float target, float maxStep);
Vec3 moveTowards(Vec3 value, Vec3 target, float maxStep);
/// A critically damped spring that takes about `smoothTime` to arrive; `velocity` is its memory.
Vec3 smoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float seconds);
/// To the nearest integer, halves to the even neighbour.
int roundToEven(float value);
/// Into [0, 360).
float wrapAngle(float angle);
/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);

/// Of length 1, or zero for a vector shorter than 0.00001.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
Vec3 clampLength(Vec3 vector, float maxLength);
/// The vector without its height.
inline Vec3 flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// The part of `vector` that lies along `direction`.
Vec3 project(Vec3 vector, Vec3 direction);
/// The yaw that faces along `direction`, in (-180, 180].
float yawOf(Vec3 direction);
/// The level direction that a yaw faces.
Vec3 heading(float yaw);
/// Blends the directions from the origin by angle and the lengths in a straight line.
Vec3 slerp(Vec3 a, Vec3 b, float t);

/// Roll (z), then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat euler(Vec3 angles);
inline Quat euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
/// Pitch, yaw and roll, each in [0, 360).
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float angle, Vec3 axis);
/// Faces along `direction`; the identity for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 upward = up);
/// The shortest rotation that turns one direction into another.
Quat fromTo(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
/// The normalised straight-line blend, by the shorter way.
Quat lerp(Quat a, Quat b, float t);
Quat lerpUnclamped(Quat a, Quat b, float t);
/// The blend at an even angular speed, by the shorter way.
Quat slerp(Quat a, Quat b, float t);

}  // namespace math

/// Where something stands and how it is turned.
struct Pose {
  Vec3 position;
  Quat rotation;
};

}  // namespace brindlemoor
