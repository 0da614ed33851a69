#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace brindlemoor::physics {

/// Lets gravity, impulses and collisions move its object, in the shape of the object's first solid collider or, if it
/// has none, of its first trigger. The fields may be changed at any time.
class RigidBody : public scene::Component {
 public:
  RigidBody();
  ~RigidBody() override;

  /// Changes the velocity by `impulse / mass` at the next physics step. A kinematic body ignores it.
  void addImpulse(Vec3 impulse);
  Vec3 velocity() const;

  bool isKinematic = false;  ///< Moved only through its transform.
  bool useGravity = true;
  bool freezeRotation = false;
  bool freezePosition = false;
  float mass = 1;           ///< Kilograms, above 0.
  float linearDamping = 0;  ///< Per second: falling levels off at gravity divided by this.

 private:
  friend class World;
  struct Simulation;

  void onEnable() override;
  void onDisable() override;
  /// Answers whether the body is in motion.
  bool prepareStep();
  void finishStep();
  void placeObject();

  std::unique_ptr<Simulation> simulation;  ///< Only while it is free to move.
  Vec3 pendingImpulse;
};

}  // namespace brindlemoor::physics
