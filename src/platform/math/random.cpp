/*
 * Each draw adds a constant to the 64-bit state and scrambles a copy of it, so a seed fixes the
 * whole sequence.
 */
#include "platform/math/random.h"

namespace brindlemoor::math {

std::uint64_t Random::next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits, which a float holds exactly; all ones gives 1.
float Random::value() { return float(next() >> 40) / float(0xffffff); }

int Random::range(int low, int high) {
  // Subtracts in 64 bits, since high - low can overflow an int.
  return high > low ? int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low))) : low;
}

Vec3 Random::insideUnitSphere() {
  while (true) {
    const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    // Corners of the cube are thrown away and drawn again, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace brindlemoor::math
