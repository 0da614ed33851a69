#pragma once

#include <vector>

#include "platform/math/math.h"

namespace brindlemoor::art {

/// The line that a course follows over level ground: straights and arcs, from the origin northwards. A place on it is
/// so many metres `along` it and so many `aside` to its right. Beyond either end it runs straight on.
class Line {
 public:
  void addStraight(float metres);
  /// A positive angle turns right.
  void addBend(float degrees, float radius);

  float length() const { return legs.back().from; }
  Vec3 point(float along, float aside = 0) const;
  float yaw(float along) const;
  Pose pose(float along, float aside = 0) const { return {point(along, aside), math::euler(0, yaw(along), 0)}; }
  /// Degrees of turn for each metre there.
  float bending(float along) const { return legAt(along).bending; }
  /// The ends of its straights, and places at most `step` apart round its bends.
  std::vector<float> corners(float step) const;

 private:
  struct Leg {
    float from = 0;
    Vec3 start;
    float yaw = 0;
    float bending = 0;
  };

  const Leg& legAt(float along) const;
  void add(float metres, float bending);

  /// The first runs up to the origin, and the last has no end.
  std::vector<Leg> legs{2};
};

/// Even steps of about `step` from one number to another, both included.
std::vector<float> steps(float from, float to, float step);

}  // namespace brindlemoor::art
