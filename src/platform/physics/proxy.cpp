/*
 * Represents one collider in the physics world as a convex shape, a stretch of land or a set of
 * scenery pieces. Each constructor prepares its geometry before it registers with the world. A
 * convex proxy follows its object through catchUp(), which also reshapes it when the scale has
 * changed enough. To spare work on detailed geometry, staysAbove() consults summaries of blocks of
 * land, and collectParts() picks out the pieces near a box.
 */
#include "platform/physics/proxy.h"

#include <array>
#include <cstring>
#include <limits>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/physics/world.h"

namespace brindlemoor::physics {

Proxy::Proxy(Collider& collider, const Shape& shape)
    : collider(collider), isTrigger(collider.isTrigger), isMover(collider.isMover), unscaled(shape) {
  // Called outright, because catchUp() leaves the shape alone when the scale is close to the
  // stored one.
  reshape(object().worldScale());
  catchUp();
  lastStepCenter = fromBullet(solid.getWorldTransform().getOrigin());
  World::current().add(*this);
}

Proxy::Proxy(Collider& collider, const Scenery& scenery) : collider(collider), scenery(&scenery) {
  solid.setCollisionShape(scenery.compound.get());
  if (!scenery.pieces().empty()) World::current().add(*this);
}

Proxy::Proxy(Collider& collider, const Heightfield& land) : collider(collider), land(&land) {
  const auto [lowest, highest] = summarize();
  constexpr int upAxis = 1;
  // Bullet reads the heights through this pointer and makes no copy, so they must stay in place as
  // long as the shape is used.
  shape = std::make_unique<btHeightfieldTerrainShape>(land.columns, land.rows, land.heights.data(), lowest, highest,
                                                      upAxis, false);
  shape->setLocalScaling({land.cellSize, 1, land.cellSize});
  solid.setCollisionShape(shape.get());
  Vec3 middle = (land.corner(0, 0) + land.corner(land.columns - 1, land.rows - 1)) / 2.0f;
  // Bullet centres a heightfield between its lowest and highest values, so the solid has to be
  // raised by as much. Heights from 2 to 10 put its origin at 6.
  middle.y = (lowest + highest) / 2;
  solid.setWorldTransform(toBullet(Pose{middle}));
  World::current().add(*this);
}

std::pair<float, float> Proxy::summarize() {
  // A scene that is built again brings back the same land, which is then summed up only once.
  static thread_local struct {
    int columns = 0, rows = 0;
    float cellSize = 0;
    std::vector<float> heights;
    std::vector<Block> blocks;
    float lowest = 0, highest = 0;
  } last;
  // The origin is not compared, since neither the blocks nor the extremes depend on it.
  const auto sameAsLast = [&] {
    return last.columns == land->columns && last.rows == land->rows && last.cellSize == land->cellSize &&
           last.heights.size() == land->heights.size() &&
           std::memcmp(last.heights.data(), land->heights.data(), land->heights.size() * sizeof(float)) == 0;
  };
  const int cellColumns = land->columns - 1, cellRows = land->rows - 1;
  // Rounds up, so that cells left over at the edge get a block of their own. If a block were 8
  // cells wide, 20 cells would need 3 blocks.
  blockColumns = (cellColumns + blockCells - 1) / blockCells;
  const int blockRows = (cellRows + blockCells - 1) / blockCells;
  if (sameAsLast()) {
    blocks = last.blocks;
    return {last.lowest, last.highest};
  }
  const auto [lowest, highest] = std::ranges::minmax(land->heights);
  // Starting values that give way to the cells: a top below any height, and the upright of level
  // ground, which is the largest there is.
  blocks.assign(std::size_t(blockColumns) * blockRows, {std::numeric_limits<float>::lowest(), 1});
  const auto uprightOf = [&](Vec2 rise) { return glm::normalize(Vec3(-rise.x, land->cellSize, -rise.y)).y; };
  for (int row = 0; row < cellRows; ++row) {
    for (int column = 0; column < cellColumns; ++column) {
      Block& block = blocks[(row / blockCells) * blockColumns + column / blockCells];
      const float near = land->at(column, row), alongX = land->at(column + 1, row);
      const float alongZ = land->at(column, row + 1), far = land->at(column + 1, row + 1);
      block.top = std::max({block.top, near, alongX, alongZ, far});
      // Keeps the steepest facet of the block, as the upright part of a unit normal shrinks with
      // steepness.
      block.upright =
          std::min({block.upright, uprightOf({alongX - near, alongZ - near}), uprightOf({far - alongZ, far - alongX})});
    }
  }
  last = {land->columns, land->rows, land->cellSize, land->heights, blocks, lowest, highest};
  return {lowest, highest};
}

// A cautious test: false means only that the block summaries do not settle the matter. It takes
// the highest top and the steepest facet of all blocks on the way, even if they belong to
// different places.
bool Proxy::staysAbove(Vec3 from, Vec3 to, float radius) const {
  // Heights between corners and the steepness of a facet are worked out afresh by each query, with rounding.
  constexpr float margin = 0.01f;
  const Vec2 last(land->columns - 1, land->rows - 1);
  const auto cellOf = [&](Vec3 point) {
    const Vec2 grid = glm::clamp((Vec2(point.x, point.z) - land->origin) / land->cellSize, Vec2(0), last);
    return glm::ivec2(std::clamp(int(grid.x), 0, land->columns - 2), std::clamp(int(grid.y), 0, land->rows - 2));
  };
  // The blocks between these two corners form a rectangle that holds the whole straight way,
  // whichever end comes first.
  const glm::ivec2 first = glm::min(cellOf(from), cellOf(to)) / blockCells;
  const glm::ivec2 final = glm::max(cellOf(from), cellOf(to)) / blockCells;
  float top = std::numeric_limits<float>::lowest(), upright = 1;
  for (int row = first.y; row <= final.y; ++row) {
    for (int column = first.x; column <= final.x; ++column) {
      const Block& block = blocks[row * blockColumns + column];
      top = std::max(top, block.top);
      upright = std::min(upright, block.upright);
    }
  }
  const float above = std::min(from.y, to.y) - top - margin;
  // Height over a slope, times the facet's upright, is the distance to its plane. Being 2 above
  // with an upright of 0.6 leaves 1.2, enough for a radius of 1 but not for 1.5.
  return above > 0 && above * upright > radius + margin;
}

Proxy::~Proxy() {
  // Scenery without pieces is never added to the world, so not every proxy has to be taken out.
  if (serial != 0) World::current().remove(*this);
}

Bounds Proxy::bounds() const {
  btVector3 min, max;
  solid.getCollisionShape()->getAabb(solid.getWorldTransform(), min, max);
  return {fromBullet(min), fromBullet(max)};
}

const Proxy::Footprint& Proxy::measureFootprint() const {
  KeptFootprint& kept = keptFootprint;
  const Bounds box = bounds();
  const Vec3 middle = (box.min + box.max) / 2.0f;
  const Vec3 position = object().position();
  // Half the box's diagonal across the ground, plus the way from the object to the box's middle. A
  // box of 6 by 8 whose middle is 2 away reaches 5 + 2 = 7.
  const float colliderReach = glm::length(math::flat(box.max - middle)) + glm::length(math::flat(middle - position));
  kept = {true, collider.bodyChanges, {position, std::max(collider.bodyReach(), colliderReach)}};
  return kept.footprint;
}

namespace {

bool reaches(const Vec3& min, const Vec3& max, const Bounds& within) {
  return min.x <= within.max.x && max.x >= within.min.x && min.z <= within.max.z && max.z >= within.min.z &&
         min.y <= within.max.y && max.y >= within.min.y;
}

}  // namespace

// Appends to the list without clearing it. Scenery is searched through its grid when the bounds
// cover few squares, and otherwise through its tree of nodes.
void Proxy::collectParts(const Bounds& within, std::vector<Part>& parts) {
  if (isConvex()) parts.push_back({convex(), this});
  if (!scenery) return;
  const btCompoundShape& compound = *scenery->compound;
  const std::vector<Scenery::Node>& nodes = scenery->nodes;
  // The first node holds all the others.
  if (nodes.empty() || !reaches(nodes[0].min, nodes[0].max, within)) return;
  const auto take = [&](const Scenery::Node& leaf) {
    if (reaches(leaf.min, leaf.max, within)) {
      parts.push_back({{scenery->shapes[leaf.piece].get(), compound.getChildTransform(leaf.piece)}, this});
    }
  };

  // Bounds that cover a few squares take the leaves under them, in order and each once.
  const Scenery::Grid& grid = scenery->grid;
  constexpr int mostCells = 4;
  if (!grid.starts.empty() && within.min.x <= within.max.x && within.min.z <= within.max.z) {
    const int firstColumn = grid.column(within.min.x), lastColumn = grid.column(within.max.x);
    const int firstRow = grid.row(within.min.z), lastRow = grid.row(within.max.z);
    if (firstColumn == lastColumn && firstRow == lastRow) {
      const int cell = firstRow * grid.columns + firstColumn;
      // A cell's leaves end where the next cell's begin, so `starts` needs one entry more than
      // there are cells.
      const int* const end = grid.leaves.data() + grid.starts[cell + 1];
      for (const int* leaf = grid.leaves.data() + grid.starts[cell]; leaf != end; ++leaf) take(nodes[*leaf]);
      return;
    }
    if ((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) <= mostCells) {
      std::array<const int*, mostCells> next, end;
      int lists = 0;
      for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
          const int cell = row * grid.columns + column;
          next[lists] = grid.leaves.data() + grid.starts[cell];
          end[lists++] = grid.leaves.data() + grid.starts[cell + 1];
        }
      }
      // Merges the sorted lists. The smallest index at the head of any list is taken, and every
      // list that has it there moves on, so a piece lying in several squares is added once. Lists
      // of 2, 5 and 2, 7 give 2, 5, 7.
      for (;;) {
        int earliest = std::numeric_limits<int>::max();
        for (int list = 0; list < lists; ++list) {
          if (next[list] != end[list]) earliest = std::min(earliest, *next[list]);
        }
        if (earliest == std::numeric_limits<int>::max()) return;
        for (int list = 0; list < lists; ++list) {
          if (next[list] != end[list] && *next[list] == earliest) ++next[list];
        }
        take(nodes[earliest]);
      }
    }
  }

  // A parent comes before all that it holds, so stepping by one enters a node and `next` jumps
  // past everything under it. Leaves come out by rising index, the same order as from the grid.
  for (std::size_t at = 0; at < nodes.size();) {
    const Scenery::Node& node = nodes[at];
    if (!reaches(node.min, node.max, within)) {
      at = node.next;
      continue;
    }
    if (node.piece >= 0) {
      parts.push_back({{scenery->shapes[node.piece].get(), compound.getChildTransform(node.piece)}, this});
    }
    ++at;
  }
}

void Proxy::catchUp() {
  // The footprint was measured from the object's old place and scale.
  keptFootprint.isSet = false;
  const Vec3 newScale = object().worldScale();
  // Smaller changes of scale keep the present shape, which spares a rebuild and Bullet's contacts.
  if (glm::distance(newScale, scale) > 0.01f) reshape(newScale);
  solid.setWorldTransform(toBullet(Pose{object().toWorld(collider.center), object().rotation()}));
}

void Proxy::reshape(Vec3 newScale) {
  // Bullet's contact caches are made for one shape.
  const bool wasSimulated = solid.getBroadphaseHandle() != nullptr;
  // Has to happen while the old shape still exists, since `solid` points to it until the new one
  // is set.
  if (wasSimulated) World::current().dynamics().removeSolid(*this);
  scale = newScale;
  shape = makeConvex(unscaled.scaled(scale));
  solid.setCollisionShape(shape.get());
  if (wasSimulated) World::current().dynamics().addSolid(*this);
}

}  // namespace brindlemoor::physics
