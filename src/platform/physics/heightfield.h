#pragma once

#include <vector>

#include "platform/math/math.h"

namespace brindlemoor::physics {

/// The land as a grid of heights in world space. Each cell is two flat triangles that meet on the diagonal from
/// (column + 1, row) to (column, row + 1).
struct Heightfield {
  /// A level square around the world's origin.
  static Heightfield level(float size, float cellSize = 2, float height = 0);

  float at(int column, int row) const { return heights[row * columns + column]; }
  Vec3 corner(int column, int row) const {
    return {origin.x + column * cellSize, at(column, row), origin.y + row * cellSize};
  }
  /// Each of these looks only at the x and z of the point. Beyond the edge, the edge's values go on.
  bool contains(Vec3 point) const;
  float heightAt(Vec3 point) const;
  Vec3 normalAt(Vec3 point) const;

  Vec2 origin;  ///< The x and z of the first height.
  float cellSize = 1;
  int columns = 0;             ///< Heights along x; at least 2.
  int rows = 0;                ///< Heights along z; at least 2.
  std::vector<float> heights;  ///< Row by row.
};

}  // namespace brindlemoor::physics
