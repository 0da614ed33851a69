#pragma once

// Inside physics only.

#include <memory>
#include <vector>

class btRigidBody;

namespace brindlemoor::physics {

class Proxy;

inline constexpr float gravity = 9.81f;

/// Bullet's simulation of loose bodies among the solid colliders.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  /// Passes over triggers, and over a collider whose own body is loose.
  void addSolid(Proxy& proxy);
  void removeSolid(Proxy& proxy);
  void addBody(btRigidBody& body);
  void removeBody(btRigidBody& body);
  void step(const std::vector<Proxy*>& movers);

 private:
  struct Machinery;
  std::unique_ptr<Machinery> bullet;
};

}  // namespace brindlemoor::physics
