#pragma once

#include <functional>
#include <vector>

#include "platform/math/math.h"

// Geometry on the map, where a point is (x, z).

namespace brindlemoor::art {

using Outline = std::vector<Vec2>;

inline Vec2 onMap(Vec3 point) { return {point.x, point.z}; }
inline Vec3 lifted(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToPath(Vec2 point, const Outline& path);
/// To the edge of a closed outline; negative inside it.
float distanceToArea(Vec2 point, const Outline& area);
/// To the edge of a rectangle or an oval of that size about the origin; negative inside it.
float distanceToRectangle(Vec2 point, Vec2 size);
float distanceToOval(Vec2 point, Vec2 size);

/// A curve through the same points, in steps of about `step` metres.
Outline smoothed(const Outline& path, float step);
/// The same straight lines, cut into steps of at most `step` metres.
Outline divided(const Outline& path, float step);

/// Smooth noise in -1..1 whose bumps are about `size` metres across.
float noise(Vec2 point, float size);

/// How far each point of a square about the origin is from the nearest of many shapes, up to a few metres.
class DistanceGrid {
 public:
  static constexpr float farthest = 6;

  explicit DistanceGrid(int halfSize);

  /// Adds a shape that reaches at most `reach` from its centre; `distance` is given points relative to that centre.
  void add(Vec2 centre, Vec2 reach, const std::function<float(Vec2)>& distance);
  void addPath(const Outline& path, float width);
  float at(Vec2 point) const;

 private:
  int half;
  int side;
  std::vector<float> distances;
};

}  // namespace brindlemoor::art
