/*
 * Keeps a course as a chain of legs with constant bending, and finds a place or direction on it
 * from the leg that the distance falls in.
 */
#include "art/venues/line.h"

namespace brindlemoor::art {

void Line::addStraight(float metres) { add(metres, 0); }

// A bend of 180 degrees at radius 50 is 157 m long and turns 1.15 degrees per metre. Neither value
// may be zero, as their product is the divisor.
void Line::addBend(float degrees, float radius) {
  const float metres = math::radians(std::abs(degrees)) * radius;
  add(metres, degrees / metres);
}

void Line::add(float metres, float bending) {
  // The open last leg must get its bending first, because point and yaw use it to find where the
  // next one starts.
  legs.back().bending = bending;
  const float end = length() + metres;
  legs.push_back({end, point(end), yaw(end)});
}

const Line::Leg& Line::legAt(float along) const {
  // The search skips the first leg, so places before the origin fall back to it. A joint belongs
  // to the leg that starts there.
  return *(std::ranges::upper_bound(legs.begin() + 1, legs.end(), along, {}, &Leg::from) - 1);
}

float Line::yaw(float along) const {
  const Leg& leg = legAt(along);
  return leg.yaw + leg.bending * (along - leg.from);
}

Vec3 Line::point(float along, float aside) const {
  const Leg& leg = legAt(along);
  const Vec3 right = math::heading(yaw(along) + 90);
  if (leg.bending == 0) return leg.start + math::heading(leg.yaw) * (along - leg.from) + right * aside;
  // The radius is negative for a left bend, which puts the centre on the left. At radius 50 and 2
  // m aside, a place is 48 m from the centre of a right bend and 52 m from that of a left one.
  const float radius = 1 / math::radians(leg.bending);
  return leg.start + math::heading(leg.yaw + 90) * radius + right * (aside - radius);
}

std::vector<float> Line::corners(float step) const {
  std::vector<float> all{0};
  for (std::size_t i = 1; i + 1 < legs.size(); ++i) {
    const std::vector<float> more = steps(legs[i].from, legs[i + 1].from, legs[i].bending == 0 ? length() : step);
    // The first value repeats the joint before it.
    all.insert(all.end(), more.begin() + 1, more.end());
  }
  return all;
}

std::vector<float> steps(float from, float to, float step) {
  // Rounding up keeps each step within `step`: 0 to 10 by 3 gives 0, 2.5, 5, 7.5 and 10.
  const float count = std::max(std::ceil((to - from) / step), 1.0f);
  std::vector<float> all;
  for (float i = 0; i <= count; ++i) all.push_back(math::lerp(from, to, i / count));
  return all;
}

}  // namespace brindlemoor::art
