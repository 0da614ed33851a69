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
  if (const btDbvtNode* root = compound->getDynamicAabbTree()->m_root) layOut(*root);
}

void Scenery::layOut(const btDbvtNode& node) {
  const std::size_t at = nodes.size();
  nodes.push_back({fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs()), 0, -1});
  if (node.isleaf()) {
    nodes[at].piece = node.dataAsInt;
  } else {
    for (const btDbvtNode* child : node.childs) layOut(*child);
  }
  nodes[at].next = int(nodes.size());
}

Scenery::~Scenery() = default;

}  // namespace brindlemoor::physics
