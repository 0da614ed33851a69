/*
 * Finds the height and slope of the land at a point from the triangle beneath it. facetAt() does
 * the work by clamping the point to the grid and choosing a cell and one of its two triangles.
 */
#include "platform/physics/heightfield.h"

namespace brindlemoor::physics {
namespace {

/// The plane of the triangle under a point.
struct Facet {
  float height;
  Vec2 rise;  ///< Over one cell, along x and z.
};

Facet facetAt(const Heightfield& land, Vec3 point) {
  const Vec2 last(land.columns - 1, land.rows - 1);
  const Vec2 grid = glm::clamp((Vec2(point.x, point.z) - land.origin) / land.cellSize, Vec2(0), last);
  // A point on the last column belongs to the cell before it: with 5 columns, grid.x = 4 gives
  // column 3 and within.x = 1.
  const int column = std::clamp(int(grid.x), 0, land.columns - 2);
  const int row = std::clamp(int(grid.y), 0, land.rows - 2);
  const Vec2 within = grid - Vec2(column, row);
  const float alongX = land.at(column + 1, row), alongZ = land.at(column, row + 1);
  if (within.x + within.y <= 1) {
    const float near = land.at(column, row);
    const Vec2 rise(alongX - near, alongZ - near);
    return {near + glm::dot(rise, within), rise};
  }
  const float far = land.at(column + 1, row + 1);
  // This triangle lacks the near corner, so it is measured back from the far one, with offsets of
  // 0 or less.
  const Vec2 rise(far - alongZ, far - alongX);
  return {far + glm::dot(rise, within - 1.0f), rise};
}

}  // namespace

Heightfield Heightfield::level(float size, float cellSize, float height) {
  // A row of cells has one more corner than cells: a size of 10 in cells of 2 needs 6 heights.
  const int count = int(std::ceil(size / cellSize)) + 1;
  return {Vec2(-size / 2), cellSize, count, count, std::vector<float>(count * count, height)};
}

bool Heightfield::contains(Vec3 point) const {
  const Vec2 offset = Vec2(point.x, point.z) - origin;
  return offset.x >= 0 && offset.y >= 0 && offset.x <= (columns - 1) * cellSize && offset.y <= (rows - 1) * cellSize;
}

float Heightfield::heightAt(Vec3 point) const { return facetAt(*this, point).height; }

Vec3 Heightfield::normalAt(Vec3 point) const {
  const Vec2 rise = facetAt(*this, point).rise;
  return glm::normalize(Vec3(-rise.x, cellSize, -rise.y));
}

}  // namespace brindlemoor::physics
