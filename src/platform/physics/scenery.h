#pragma once

#include <memory>
#include <vector>

#include "platform/physics/shape.h"

class btCompoundShape;
class btConvexShape;
struct btDbvtNode;

namespace brindlemoor::physics {

/// Thousands of shapes that never move (fences, trunks, walls, bridge decks), in world space. Build it once and keep
/// it: putting it into a scene with a `SceneryCollider` costs no more than one collider.
class Scenery {
 public:
  struct Piece {
    Shape shape;
    Pose pose;  ///< Of the shape's centre.
  };

  explicit Scenery(std::vector<Piece> pieces);
  /// Keeps the pieces as they are, and whatever owns them.
  explicit Scenery(std::shared_ptr<const std::vector<Piece>> pieces);
  ~Scenery();

  const std::vector<Piece>& pieces() const { return *all; }

 private:
  friend class Proxy;

  /// A node of the compound's tree of bounds. The nodes lie in the order in which a walk down the tree, first child
  /// first, meets them, so that a walk is a run along them.
  struct Node {
    Vec3 min, max;
    int next;   ///< Where the walk goes on when it passes over this node and all below it.
    int piece;  ///< For a leaf; -1 for the others.
  };

  /// The leaves of the tree in the order of a walk, each under the squares of ground that it reaches over, in that
  /// order too. A leaf reaches into some bounds only if all above it do, so the leaves under the few squares that
  /// small bounds cover, and that reach into them, are those that a walk down the tree would find.
  struct Grid {
    Vec2 origin{0};
    float cellSize = 0;
    int columns = 0, rows = 0;
    std::vector<int> starts;  ///< Of each square's leaves in `leaves`, and one past the last.
    std::vector<int> leaves;  ///< Indices into `nodes`.

    /// Clamped to the grid, and never smaller for a larger `at`.
    int cellAlong(float at, float from, int count) const {
      const float cell = (at - from) / cellSize;
      return cell < 1 ? 0 : cell >= float(count - 1) ? count - 1 : int(cell);
    }
    int column(float x) const { return cellAlong(x, origin.x, columns); }
    int row(float z) const { return cellAlong(z, origin.y, rows); }
  };

  /// Whether every node's bounds hold those of the nodes below it.
  bool layOut(const btDbvtNode& node);
  void makeGrid();

  std::shared_ptr<const std::vector<Piece>> all;
  std::vector<Node> nodes;
  Grid grid;  ///< Empty when the tree's bounds are not nested.
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
};

}  // namespace brindlemoor::physics
