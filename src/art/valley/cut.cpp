/*
 * Splits flat faces along the line where a field changes sign. `forFaces` supplies triangles of
 * the land, `crossings` finds the points where the contour meets an edge, and `cut` walks round a
 * face and deals its corners and those points out to the pieces.
 */
#include "art/valley/cut.h"

#include <tuple>

namespace brindlemoor::art {
namespace {

/// Where the contour crosses an edge, in order from `from` to `to`.
std::vector<Vec3> crossings(Vec3 from, Vec3 to, const Field& field) {
  // Neighbouring faces walk a shared edge in opposite directions. Computing it from the lower x,
  // then z, gives both of them bit-identical points.
  if (std::tie(to.x, to.z) < std::tie(from.x, from.z)) {
    std::vector<Vec3> points = crossings(to, from, field);
    std::ranges::reverse(points);
    return points;
  }
  std::vector<Vec3> points;
  constexpr int steps = 4;
  Vec3 before = from;
  float valueBefore = field(from);
  for (int step = 1; step <= steps; ++step) {
    // Ending on `to` itself, not a rounded copy, keeps the sign there equal to the one the next
    // edge starts from.
    const Vec3 here = step == steps ? to : math::lerp(from, to, float(step) / steps);
    const float value = field(here);
    // Zero counts as outside, so the values differ and the divisor can't be zero. From -1 to 3 the
    // crossing lies at -1 / -4 = 0.25 of the step.
    if ((value < 0) != (valueBefore < 0))
      points.push_back(math::lerp(before, here, valueBefore / (valueBefore - value)));
    before = here, valueBefore = value;
  }
  return points;
}

}  // namespace

Cut cut(const Face& face, const Field& field) {
  const bool startsInside = field(face.front()) < 0;
  bool inside = startsInside;
  Cut result;
  if (!inside) result.outside.emplace_back();
  for (std::size_t i = 0; i < face.size(); ++i) {
    (inside ? result.inside : result.outside.back()).push_back(face[i]);
    // A crossing belongs to the pieces on both sides.
    for (const Vec3& point : crossings(face[i], face[(i + 1) % face.size()], field)) {
      if (inside) result.outside.emplace_back();
      result.inside.push_back(point);
      result.outside.back().push_back(point);
      inside = !inside;
    }
  }
  // The walk round the face began in the middle of a piece, and so has ended in it.
  if (!startsInside && result.outside.size() > 1) {
    // With only the second corner inside, {first, p} and {q, third} become {first, p, q, third}.
    result.outside.front().insert(result.outside.front().end(), result.outside.back().begin(),
                                  result.outside.back().end());
    result.outside.pop_back();
  }
  // A region that merely dips across one edge leaves two points, which have no area.
  if (result.inside.size() < 3) result.inside.clear();
  return result;
}

void forFaces(const physics::Heightfield& land, Vec2 min, Vec2 max, const std::function<void(const Face&)>& visit) {
  const glm::ivec2 first = glm::max(glm::floor((min - land.origin) / land.cellSize), 0.0f);
  // There is one cell fewer than corners each way, hence the 1; it keeps `column + 1` and `row +
  // 1` on the land.
  const glm::ivec2 end = glm::min(glm::ceil((max - land.origin) / land.cellSize), Vec2(land.columns, land.rows) - 1.0f);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Vec3 north = land.corner(column, row + 1), east = land.corner(column + 1, row);
      visit({land.corner(column, row), north, east});
      visit({north, land.corner(column + 1, row + 1), east});
    }
  }
}

}  // namespace brindlemoor::art
