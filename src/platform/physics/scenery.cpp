/*
 * Builds a Bullet compound from fixed shapes, and two flat lookups from the compound's tree of
 * bounds. The constructor adds the pieces, balances the tree, and has `layOut` copy it into
 * `nodes`. `makeGrid` then sorts the leaves by squares of ground, but only if `layOut` found the
 * bounds finite and nested, as the grid's answers depend on that.
 */
#include "platform/physics/scenery.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/geometry.h"

namespace brindlemoor::physics {

Scenery::Scenery(std::vector<Piece> pieces) : Scenery(std::make_shared<const std::vector<Piece>>(std::move(pieces))) {}

// The size is read from `all` because `pieces` has been moved from by then; this needs `all` to be
// declared before `compound`.
Scenery::Scenery(std::shared_ptr<const std::vector<Piece>> pieces)
    : all(std::move(pieces)), compound(std::make_unique<btCompoundShape>(true, int(all->size()))) {
  shapes.reserve(all->size());
  for (const Piece& piece : *all) {
    compound->addChildShape(toBullet(piece.pose), shapes.emplace_back(makeConvex(piece.shape)).get());
  }
  // Pieces come in rows, which leaves the tree lopsided.
  compound->getDynamicAabbTree()->optimizeTopDown(balancedLeafCount);
  const btDbvtNode* root = compound->getDynamicAabbTree()->m_root;
  // A tree of n leaves has n - 1 nodes above them.
  nodes.reserve(std::max(2 * all->size(), std::size_t(1)) - 1);
  if (root && layOut(*root)) makeGrid();
}

bool Scenery::layOut(const btDbvtNode& node) {
  const std::size_t at = nodes.size();
  const Vec3 min = fromBullet(node.volume.Mins()), max = fromBullet(node.volume.Maxs());
  nodes.push_back({min, max, 0, -1});
  bool nested = std::isfinite(glm::length(max - min)) && std::isfinite(glm::length(min));
  if (node.isleaf()) {
    // Bullet keeps the child's index here. Children were added in the order of `all`, so it is the
    // piece's index too.
    nodes[at].piece = node.dataAsInt;
  } else {
    for (const btDbvtNode* child : node.childs) {
      const Vec3 childMin = fromBullet(child->volume.Mins()), childMax = fromBullet(child->volume.Maxs());
      nested &= glm::all(glm::lessThanEqual(min, childMin)) && glm::all(glm::lessThanEqual(childMax, max));
      // `&=` does not stop at false: the call must run for both children, since it also fills
      // `nodes`.
      nested &= layOut(*child);
    }
  }
  // Set once everything below has been appended. A root with two leaves gets 3, and its leaves 2
  // and 3.
  nodes[at].next = int(nodes.size());
  return nested;
}

void Scenery::makeGrid() {
  // Squares about as wide as a character's reach; fewer for scenery that spreads far.
  constexpr float narrowest = 4;
  constexpr int mostAcross = 512;
  const Vec2 size(nodes[0].max.x - nodes[0].min.x, nodes[0].max.z - nodes[0].min.z);
  grid.origin = Vec2(nodes[0].min.x, nodes[0].min.z);
  // Scenery 5000 wide would need 1250 squares of 4, so the size doubles to 16, which gives 313
  // columns.
  grid.cellSize = narrowest;
  while (std::max(size.x, size.y) / grid.cellSize > float(mostAcross)) grid.cellSize *= 2;
  grid.columns = int(size.x / grid.cellSize) + 1;
  grid.rows = int(size.y / grid.cellSize) + 1;
  const auto forEachCell = [&](const Node& leaf, const auto& visit) {
    for (int row = grid.row(leaf.min.z); row <= grid.row(leaf.max.z); ++row) {
      for (int column = grid.column(leaf.min.x); column <= grid.column(leaf.max.x); ++column) {
        visit(row * grid.columns + column);
      }
    }
  };
  // Counts go one place further on, so that adding them up yields the starts: 2, 0 and 3 leaves
  // become 0, 2, 2, 5.
  grid.starts.assign(std::size_t(grid.columns) * grid.rows + 1, 0);
  for (const Node& node : nodes) {
    if (node.piece >= 0) forEachCell(node, [&](int cell) { ++grid.starts[cell + 1]; });
  }
  for (std::size_t cell = 1; cell < grid.starts.size(); ++cell) grid.starts[cell] += grid.starts[cell - 1];
  grid.leaves.resize(grid.starts.back());
  std::vector<int> filled(grid.starts.begin(), grid.starts.end() - 1);
  // Going through the nodes in order keeps each square's leaves in the order of the walk.
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    if (nodes[at].piece >= 0) forEachCell(nodes[at], [&](int cell) { grid.leaves[filled[cell]++] = int(at); });
  }
}

Scenery::~Scenery() = default;

}  // namespace brindlemoor::physics
