#pragma once

// Inside physics only.

#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/collider.h"
#include "platform/physics/geometry.h"

struct btDbvtNode;

namespace brindlemoor::physics {

class Proxy;

/// Whether an object is that ancestor or lies below it.
inline bool isWithin(const scene::Object& object, const scene::Object& ancestor) {
  return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

/// One convex shape of a collider: the only one, or one of many in scenery.
struct Part {
  Convex convex;
  Proxy* owner = nullptr;
};

/// A live collider as the physics world knows it. It is in the world from its making to its end.
class Proxy {
 public:
  Proxy(Collider& collider, const Shape& shape);
  Proxy(Collider& collider, const Scenery& scenery);
  Proxy(Collider& collider, const Heightfield& land);
  ~Proxy();

  scene::Object& object() const { return collider.object(); }
  bool isConvex() const { return !scenery && !land; }
  /// For a convex one.
  Convex convex() const { return {static_cast<const btConvexShape*>(shape.get()), solid.getWorldTransform()}; }
  Bounds bounds() const;
  /// Adds those of its parts that reach into the bounds. The terrain has none.
  void collectParts(const Bounds& within, std::vector<Part>& parts);
  /// Takes its object's present pose and scale.
  void catchUp();
  /// Still, solid and in the way of characters.
  bool isObstacle() const { return !isTrigger && !isMover && collider.blocksCharacters; }
  /// For a terrain: whether a sphere on that straight way stays clear above the land wherever the land is under it.
  /// It may say no of one that only comes near.
  bool staysAbove(Vec3 from, Vec3 to, float radius) const;
  /// Solid and in the way of a camera.
  bool blocksSight() const { return isObstacle() || (!isTrigger && collider.blocksCameras); }
  /// Where its object stands, and how far across the ground from there its collider and its body reach at most.
  struct Footprint {
    Vec3 position;
    float reach;
  };
  /// Kept until it next catches up with its object, as it is asked of every mover whenever a walker looks for the
  /// bodies near it.
  const Footprint& footprint() const {
    const KeptFootprint& kept = keptFootprint;
    return kept.isSet && kept.bodyChanges == collider.bodyChanges ? kept.footprint : measureFootprint();
  }

  Collider& collider;
  const Scenery* const scenery = nullptr;
  const Heightfield* const land = nullptr;
  const bool isTrigger = false;
  bool isMover = false;
  bool isLoose = false;  ///< A rigid body is being simulated in its place.
  bool hasMoved = false;
  std::uint64_t serial = 0;  ///< Order of arrival.
  Vec3 lastStepCenter;       ///< Where triggers last saw it.
  btDbvtNode* leaf = nullptr;
  /// What rigid bodies bump into; in their simulation only while there are any.
  btCollisionObject solid;

 private:
  void reshape(Vec3 newScale);
  /// Sums the land up into `blocks`, and gives its lowest and highest heights.
  std::pair<float, float> summarize();

  /// A terrain's cells in square blocks, row by row: the highest corner of each, and the least upright of its facets.
  struct Block {
    float top;
    float upright;
  };
  static constexpr int blockCells = 4;
  std::vector<Block> blocks;
  int blockColumns = 0;

  Shape unscaled;
  Vec3 scale{1};
  std::unique_ptr<btCollisionShape> shape;

  /// Until it next catches up with its object, or its body changes.
  struct KeptFootprint {
    bool isSet = false;
    std::uint64_t bodyChanges = 0;
    Footprint footprint;
  };
  mutable KeptFootprint keptFootprint;
  [[gnu::noinline]] const Footprint& measureFootprint() const;
};

}  // namespace brindlemoor::physics
