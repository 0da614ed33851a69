#include "platform/physics/scenery.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/geometry.h"

namespace brindlemoor::physics {

Scenery::Scenery(std::vector<Piece> pieces)
    : all(std::move(pieces)), compound(std::make_unique<btCompoundShape>(true, int(all.size()))) {
  for (const Piece& piece : all) {
    compound->addChildShape(toBullet(piece.pose), shapes.emplace_back(makeConvex(piece.shape)).get());
  }
  // Pieces come in rows, which leaves the tree lopsided.
  compound->getDynamicAabbTree()->optimizeTopDown(balancedLeafCount);
}

Scenery::~Scenery() = default;

}  // namespace brindlemoor::physics
