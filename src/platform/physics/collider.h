#pragma once

#include <memory>

#include "platform/physics/heightfield.h"
#include "platform/physics/scenery.h"
#include "platform/scene/object.h"

namespace brindlemoor::physics {

class Proxy;
class RigidBody;

enum class Role { Solid, Trigger };

/// A capsule lying along part of a long animal, such as a horse's trunk, neck or head.
struct Limb {
  Vec3 from, to;  ///< The middles of its ends.
  float radius;
};

/// The room that an object takes up. Its fields are read whenever it is switched on.
///
/// A trigger notices characters, the colliders of rigid bodies and navigation agents, and any solid collider that has
/// been moved since it was switched on. It never notices the still world, or whoever carries it.
class Collider : public scene::Component {
 public:
  ~Collider() override;

  /// Has triggers notice an object even before it first moves: by its solid colliders, or else by its triggers.
  static void markAsMover(const scene::Object& object);
  /// The collider on that object that carries a body, if any.
  static Collider* carryingBody(const scene::Object& object);

  Vec3 center;  ///< In the object's own space.
  bool isTrigger = false;
  /// When false, characters and cameras pass through it; triggers and casts still find it.
  bool blocksCharacters = true;
  /// Keeps cameras out even where characters pass through it, as a tree's crown or a fallen log does.
  bool blocksCameras = false;
  /// Capsules in its object's own space that lie along a long animal, whose collider is only as long as it is wide:
  /// characters keep out of them too, as they keep out of the collider. Only what moves has them.
  const std::vector<Limb>& body() const { return bodyLimbs; }
  void setBody(std::vector<Limb> limbs);
  /// Those, in the world.
  std::vector<Limb> bodyNow() const;
  /// The same, into a list that keeps its room.
  void placeBody(std::vector<Limb>& limbs) const;
  /// No point of `bodyNow()`, its round ends included, lies further than this across the ground from the object.
  float bodyReach() const;
  /// Whether it is a character's controller.
  bool isCharacter() const { return character; }

 protected:
  explicit Collider(Vec3 center = {}, Role role = Role::Solid);

  void onEnable() override;
  void onDisable() override;
  void onMoved() override;

  std::unique_ptr<Proxy> proxy;  ///< Its stand-in in the physics world, while it is live.
  bool isMover = false;
  bool character = false;
  std::uint64_t bodyChanges = 0;  ///< Counts the changes of its body, for what is worked out from it.

 private:
  friend class Proxy;
  friend class RigidBody;
  friend class TriggerWatch;

  std::vector<Limb> bodyLimbs;

  virtual Shape shape() const { return {}; }
  virtual std::unique_ptr<Proxy> makeProxy();
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, Role role = Role::Solid)
      : Collider(center, role), size(size) {}

  Vec3 size;

 private:
  Shape shape() const override { return Shape::box(size); }
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}, Role role = Role::Solid)
      : Collider(center, role), radius(radius) {}

  float radius;

 private:
  Shape shape() const override { return Shape::sphere(radius); }
};

/// Along the object's up axis.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Role role = Role::Solid)
      : Collider(center, role), radius(radius), height(height) {}

  float radius;
  float height;  ///< Both round ends included.

 private:
  Shape shape() const override { return Shape::capsule(radius, height); }
};

/// The ground, wherever its object stands. No character gets below it or over its edge.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const Heightfield> land) : land(std::move(land)) {}

 private:
  std::unique_ptr<Proxy> makeProxy() override;

  std::shared_ptr<const Heightfield> land;
};

/// Scenery, wherever its object stands. A hit on any piece reports this object, so pieces that need a tag of their
/// own (the walls of buildings) go into a second `Scenery` on a second object.
class SceneryCollider : public Collider {
 public:
  explicit SceneryCollider(std::shared_ptr<const Scenery> scenery) : scenery(std::move(scenery)) {}

 private:
  std::unique_ptr<Proxy> makeProxy() override;

  std::shared_ptr<const Scenery> scenery;
};

}  // namespace brindlemoor::physics
