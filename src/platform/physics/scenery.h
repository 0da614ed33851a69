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
  ~Scenery();

  const std::vector<Piece>& pieces() const { return all; }

 private:
  friend class Proxy;

  /// A node of the compound's tree of bounds. The nodes lie in the order in which a walk down the tree, first child
  /// first, meets them, so that a walk is a run along them.
  struct Node {
    Vec3 min, max;
    int next;   ///< Where the walk goes on when it passes over this node and all below it.
    int piece;  ///< For a leaf; -1 for the others.
  };

  void layOut(const btDbvtNode& node);

  std::vector<Piece> all;
  std::vector<Node> nodes;
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
};

}  // namespace brindlemoor::physics
