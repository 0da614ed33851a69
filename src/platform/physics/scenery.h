#pragma once

#include <memory>
#include <vector>

#include "platform/physics/shape.h"

class btCompoundShape;
class btConvexShape;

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

  std::vector<Piece> all;
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
};

}  // namespace brindlemoor::physics
