#include "platform/physics/proxy.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/physics/world.h"

namespace brindlemoor::physics {

Proxy::Proxy(Collider& collider, const Shape& shape)
    : collider(collider), isTrigger(collider.isTrigger), isMover(collider.isMover), unscaled(shape) {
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
  const auto [lowest, highest] = std::ranges::minmax(land.heights);
  constexpr int upAxis = 1;
  shape = std::make_unique<btHeightfieldTerrainShape>(land.columns, land.rows, land.heights.data(), lowest, highest,
                                                      upAxis, false);
  shape->setLocalScaling({land.cellSize, 1, land.cellSize});
  solid.setCollisionShape(shape.get());
  Vec3 middle = (land.corner(0, 0) + land.corner(land.columns - 1, land.rows - 1)) / 2.0f;
  middle.y = (lowest + highest) / 2;
  solid.setWorldTransform(toBullet(Pose{middle}));
  World::current().add(*this);
}

Proxy::~Proxy() {
  if (serial != 0) World::current().remove(*this);
}

Bounds Proxy::bounds() const {
  btVector3 min, max;
  solid.getCollisionShape()->getAabb(solid.getWorldTransform(), min, max);
  return {fromBullet(min), fromBullet(max)};
}

void Proxy::collectParts(const Bounds& within, std::vector<Part>& parts) {
  if (isConvex()) parts.push_back({convex(), this});
  if (!scenery) return;
  const btCompoundShape& compound = *scenery->compound;
  forEachLeaf(*compound.getDynamicAabbTree(), within, [&](const btDbvtNode& piece) {
    parts.push_back({{scenery->shapes[piece.dataAsInt].get(), compound.getChildTransform(piece.dataAsInt)}, this});
  });
}

void Proxy::catchUp() {
  const Vec3 newScale = object().worldScale();
  if (glm::distance(newScale, scale) > 0.01f) reshape(newScale);
  solid.setWorldTransform(toBullet(Pose{object().toWorld(collider.center), object().rotation()}));
}

void Proxy::reshape(Vec3 newScale) {
  // Bullet's contact caches are made for one shape.
  const bool wasSimulated = solid.getBroadphaseHandle() != nullptr;
  if (wasSimulated) World::current().dynamics().removeSolid(*this);
  scale = newScale;
  shape = makeConvex(unscaled.scaled(scale));
  solid.setCollisionShape(shape.get());
  if (wasSimulated) World::current().dynamics().addSolid(*this);
}

}  // namespace brindlemoor::physics
