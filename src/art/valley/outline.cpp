/*
 * Measures distances on the map, refines paths and makes repeatable noise. Distances to areas,
 * rectangles and ovals are negative inside, and DistanceGrid stores the least of many such
 * distances at whole metres so that they can be looked up cheaply later. Shapes are added to the
 * grid one by one, in any order, and `at` blends between the stored points.
 */
#include "art/valley/outline.h"

#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace brindlemoor::art {
namespace {

float hashed(int x, int z) {
  std::uint32_t bits = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(z) * 0xd8163841u + 0x9e3779b9u;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  bits = (bits ^ bits >> 12) * 0x297a2d39u;
  // The top 24 bits fit a float exactly; over 2^23 they give 0 up to 2, and so -1 up to just under
  // 1.
  return float(bits >> 8) / float(1 << 23) - 1;
}

/// Calls `pointAt(stretch, share)` for evenly spaced points of each stretch of a path.
Outline resampled(const Outline& path, float step, const std::function<Vec2(int, float)>& pointAt) {
  Outline points;
  for (int i = 0; i + 1 < int(path.size()); ++i) {
    // A stretch of 10 with a step of 4 takes 3 steps, at shares 0, 1/3 and 2/3. Its end is left to
    // the next stretch, and the last point of all is added after the loop, so the path must not be
    // empty.
    const float steps = std::ceil(glm::distance(path[i], path[i + 1]) / step);
    for (float done = 0; done < steps; ++done) points.push_back(pointAt(i, done / steps));
  }
  points.push_back(path.back());
  return points;
}

}  // namespace

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // For a segment from (0, 0) to (10, 0) and the point (4, 3) this is 40 out of 100, so the
  // nearest point is (4, 0), 3 away.
  const float share = math::progress(glm::dot(point - from, along), glm::dot(along, along));
  return glm::distance(point, from + along * share);
}

float distanceToPath(Vec2 point, const Outline& path) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < path.size(); ++i) {
    nearest = std::min(nearest, distanceToSegment(point, path[i - 1], path[i]));
  }
  return nearest;
}

float distanceToArea(Vec2 point, const Outline& area) {
  bool inside = false;
  for (std::size_t i = 0; i < area.size(); ++i) {
    const Vec2 a = area[i], b = area[(i + 1) % area.size()];
    // Counts the edges crossed on the way towards greater x; an odd number means inside, whichever
    // way round the outline runs. Taking > for both ends counts a shared corner once and rules out
    // level edges, which would divide by zero below.
    const bool straddles = (a.y > point.y) != (b.y > point.y);
    if (straddles && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  const float distance = std::min(distanceToPath(point, area), distanceToSegment(point, area.back(), area.front()));
  return inside ? -distance : distance;
}

float distanceToRectangle(Vec2 point, Vec2 size) {
  // For a size of (4, 2), the point (5, 5) is (3, 4) beyond and so 5 away, while (1, 0) gives (-1,
  // -1) and so -1.
  const Vec2 beyond = glm::abs(point) - size / 2.0f;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

float distanceToOval(Vec2 point, Vec2 size) {
  // Exact for a circle, and zero on the edge of any oval, but too small along the longer axis: for
  // a size of (10, 4), the point (10, 0) gives 2 rather than 5.
  return (glm::length(point / size * 2.0f) - 1) * std::min(size.x, size.y) / 2;
}

Outline smoothed(const Outline& path, float step) {
  // The curve needs a point before and after each stretch; at the ends of the path the end point
  // itself is repeated.
  const auto at = [&](int index) { return path[std::clamp(index, 0, int(path.size()) - 1)]; };
  return resampled(path, step,
                   [&](int i, float share) { return glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), share); });
}

Outline divided(const Outline& path, float step) {
  return resampled(path, step, [&](int i, float share) { return math::lerp(path[i], path[i + 1], share); });
}

float noise(Vec2 point, float size) {
  // Rounding down, not towards zero, keeps the shares within 0..1 for negative points too: -0.5
  // lies halfway between corners -1 and 0.
  const Vec2 scaled = point / size, corner = glm::floor(scaled);
  const int x = int(corner.x), z = int(corner.y);
  const float across = math::smoothStep(0, 1, scaled.x - corner.x), up = math::smoothStep(0, 1, scaled.y - corner.y);
  return math::lerp(math::lerp(hashed(x, z), hashed(x + 1, z), across),
                    math::lerp(hashed(x, z + 1), hashed(x + 1, z + 1), across), up);
}

// One value for each metre, both edges included: a half of 160 gives 321 to a side. `side` must
// stay declared ahead of `distances`, which is sized from it.
DistanceGrid::DistanceGrid(int halfSize) : half(halfSize), side(2 * halfSize + 1), distances(side * side, farthest) {}

void DistanceGrid::add(Vec2 centre, Vec2 reach, const std::function<float(Vec2)>& distance) {
  // Farther out than this the shape could not bring a value below `farthest`, which each point
  // starts with.
  const glm::ivec2 low = glm::max(glm::ivec2(centre - reach - farthest), -half);
  const glm::ivec2 high = glm::min(glm::ivec2(centre + reach + farthest), half);
  for (int z = low.y; z <= high.y; ++z) {
    for (int x = low.x; x <= high.x; ++x) {
      float& nearest = distances[(z + half) * side + x + half];
      nearest = std::min(nearest, distance(Vec2(x, z) - centre));
    }
  }
}

void DistanceGrid::addPath(const Outline& path, float width) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 arm = (path[i] - path[i - 1]) / 2.0f;
    add(path[i] - arm, glm::abs(arm) + width / 2,
        [&](Vec2 point) { return distanceToSegment(point, -arm, arm) - width / 2; });
  }
}

float DistanceGrid::at(Vec2 point) const {
  // Stops just short of the last point, so that the neighbours at + 1 exist: with 321 to a side,
  // 319.999 still reads 319 and 320. Points off the grid get the value at its edge.
  const Vec2 cell = glm::clamp(point + float(half), 0.0f, float(side) - 1.001f), share = glm::fract(cell);
  const float* south = &distances[int(cell.y) * side + int(cell.x)];
  const float* north = south + side;
  return math::lerp(math::lerp(south[0], south[1], share.x), math::lerp(north[0], north[1], share.x), share.y);
}

}  // namespace brindlemoor::art
