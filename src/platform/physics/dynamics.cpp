/*
 * Runs Bullet's simulation of loose bodies, with solid colliders standing in it as static objects.
 * Whether Bullet holds a solid is read from its broadphase handle, so adding or removing it twice
 * does nothing. A step first refreshes the bounds of solids that moved, then advances the world.
 */
#include "platform/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/proxy.h"
#include "platform/scene/time.h"

namespace brindlemoor::physics {
namespace {

btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

// The world keeps pointers to the other parts, so it is declared last: built after them and
// destroyed before them.
struct Dynamics::Machinery {
  btDefaultCollisionConfiguration configuration{smallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Bullet now refreshes the bounds of active objects only. Solids are put in asleep, so step() has
// to refresh those that moved.
Dynamics::Dynamics() : bullet(std::make_unique<Machinery>()) { bullet->world.setForceUpdateAllAabbs(false); }

Dynamics::~Dynamics() = default;

void Dynamics::addSolid(Proxy& proxy) {
  if (proxy.isTrigger || proxy.isLoose || proxy.solid.getBroadphaseHandle()) return;
  // Scenery that characters pass through, such as the trees' crowns, is no floor or wall to what physics moves.
  if (proxy.scenery && !proxy.collider.blocksCharacters) return;
  proxy.solid.setFriction(1);
  proxy.solid.setActivationState(ISLAND_SLEEPING);
  bullet->world.addCollisionObject(&proxy.solid, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Dynamics::removeSolid(Proxy& proxy) {
  if (proxy.solid.getBroadphaseHandle()) bullet->world.removeCollisionObject(&proxy.solid);
}

void Dynamics::addBody(btRigidBody& body) { bullet->world.addRigidBody(&body); }

void Dynamics::removeBody(btRigidBody& body) { bullet->world.removeRigidBody(&body); }

void Dynamics::step(const std::vector<Proxy*>& movers) {
  for (Proxy* mover : movers) {
    if (mover->solid.getBroadphaseHandle()) bullet->world.updateSingleAabb(&mover->solid);
  }
  // With 0 substeps Bullet takes one step of exactly this length.
  bullet->world.stepSimulation(time::physicsStep, 0);
}

}  // namespace brindlemoor::physics
