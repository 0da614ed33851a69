/*
 * Moves an object with a Bullet body and copies the result back into the object's pose. World
 * calls `prepareStep` on its bodies, steps Bullet if one of them is in motion, and then calls
 * `finishStep`; in the Bodies phase `placeObject` blends the last two poses into the object. The
 * Bullet body is made by the first step that needs it and dropped when the component is pinned or
 * disabled. While it exists, the object's own collider is taken out of the solids, or the body
 * would collide with it.
 */
#include "platform/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/world.h"
#include "platform/scene/time.h"

namespace brindlemoor::physics {
namespace {

constexpr float radiusWithoutCollider = 0.05f;

Collider* colliderFor(const scene::Object& object) {
  Collider* chosen = nullptr;
  for (const auto& component : object.components()) {
    auto* collider = scene::componentCast<Collider>(component.get());
    if (collider && (!chosen || (chosen->isTrigger && !collider->isTrigger))) chosen = collider;
  }
  return chosen;
}

}  // namespace

struct RigidBody::Simulation {
  Simulation(Collider* collider, const scene::Object& object)
      : collider(collider),
        offset(collider ? collider->center * object.worldScale() : Vec3{}),
        shape(makeConvex(collider ? collider->shape().scaled(object.worldScale())
                                  : Shape::sphere(radiusWithoutCollider))),
        body(1, nullptr, shape.get()) {
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setFriction(0.7f);
    body.setSleepingThresholds(0.15f, 0.4f);
    teleport(object.pose());
    setLoose(true);
    World::current().dynamics().addBody(body);
  }

  ~Simulation() {
    World::current().dynamics().removeBody(body);
    setLoose(false);
  }

  void setLoose(bool loose) const {
    Proxy* proxy = collider ? collider->proxy.get() : nullptr;
    // `prepareStep` asks for this at each step. The exchange makes a repeat do nothing, yet a
    // proxy that is not marked yet is still taken out.
    if (!proxy || std::exchange(proxy->isLoose, loose) == loose) return;
    loose ? World::current().dynamics().removeSolid(*proxy) : World::current().dynamics().addSolid(*proxy);
  }

  void teleport(const Pose& pose) {
    // All three are set, so that `placeObject` does not slide the object from the old place to the
    // new one. The velocity is kept.
    previous = latest = shown = pose;
    body.setCenterOfMassTransform(toBullet(Pose{pose.position + pose.rotation * offset, pose.rotation}));
    body.activate();
  }

  void followTeleport(const scene::Object& object) {
    // `shown` is what `placeObject` last wrote, so any difference means that something else has
    // moved the object.
    if (object.position() != shown.position || object.rotation() != shown.rotation) teleport(object.pose());
  }

  void configure(const RigidBody& settings) {
    btVector3 inertia;
    shape->calculateLocalInertia(settings.mass, inertia);
    body.setMassProps(settings.mass, inertia);
    body.updateInertiaTensor();
    const btVector3 pull(0, settings.useGravity ? -gravity : 0, 0);
    // A sleeping body ignores a change of gravity, so one that hangs at rest has to be woken to
    // fall.
    if (pull != body.getGravity()) body.activate();
    body.setGravity(pull);
    // Bullet's damping is the share that is lost in a second. That of turning stops round things rolling for ever.
    body.setDamping(1 - std::exp(-settings.linearDamping), 0.7f);
    body.setAngularFactor(settings.freezeRotation ? 0 : 1);
    // The factor of 0 only keeps new turning out; the spin that the body already has must be
    // cleared.
    if (settings.freezeRotation) body.setAngularVelocity({0, 0, 0});
  }

  /// Something small and fast can get through the ground in one step.
  void keepAboveGround() {
    const Vec3 middle = fromBullet(body.getCenterOfMassPosition());
    const Proxy* terrain = World::current().terrainAt(middle);
    if (!terrain || middle.y >= terrain->land->heightAt(middle)) return;
    // With ground at 2 and a ball of radius 0.5 whose middle is at 1.5, the lowest point is 1, so
    // the ball goes up by 1 and rests on the ground.
    const float lowest = Convex{shape.get(), body.getWorldTransform()}.bounds().min.y;
    body.translate({0, terrain->land->heightAt(middle) - lowest, 0});
    body.setLinearVelocity(toBullet(math::flat(fromBullet(body.getLinearVelocity()))));
  }

  Ref<Collider> collider;
  Vec3 offset;  ///< From the object's origin to the middle of the shape.
  // Declared before `body`, which holds a bare pointer to it, and so destroyed after it.
  std::unique_ptr<btConvexShape> shape;
  btRigidBody body;
  Pose previous, latest;  ///< Of the object, after the last two steps.
  Pose shown;
};

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::addImpulse(Vec3 impulse) {
  if (!isKinematic) pendingImpulse += impulse;
}

Vec3 RigidBody::velocity() const { return simulation ? fromBullet(simulation->body.getLinearVelocity()) : Vec3{}; }

void RigidBody::onEnable() {
  Collider::markAsMover(object());
  World::current().add(*this);
}

void RigidBody::onDisable() {
  simulation.reset();
  World::current().remove(*this);
}

bool RigidBody::prepareStep() {
  // Taken even if the body is pinned, so that impulses do not pile up and all act on its release.
  const Vec3 impulse = std::exchange(pendingImpulse, {});
  if (isKinematic || freezePosition) {
    simulation.reset();
    return false;
  }
  // What hangs in the air stays where it was put until something disturbs it.
  if (!simulation && !useGravity && impulse == Vec3{}) return false;
  if (!simulation) simulation = std::make_unique<Simulation>(colliderFor(object()), object());
  simulation->setLoose(true);
  simulation->followTeleport(object());
  simulation->configure(*this);
  if (impulse != Vec3{}) {
    simulation->body.activate();
    simulation->body.applyCentralImpulse(toBullet(impulse));
  }
  return simulation->body.isActive();
}

void RigidBody::finishStep() {
  if (!simulation) return;
  // Comes before the check for sleep, so that a body that wakes later blends from where it came to
  // rest.
  simulation->previous = simulation->latest;
  if (!simulation->body.isActive()) return;
  simulation->keepAboveGround();
  const Pose middle = fromBullet(simulation->body.getWorldTransform());
  simulation->latest = {middle.position - middle.rotation * simulation->offset, middle.rotation};
}

void RigidBody::placeObject() {
  // The flags may have been set since the last step, while the simulation is dropped only at the
  // next.
  if (!simulation || isKinematic || freezePosition) return;
  simulation->followTeleport(object());
  if (!simulation->body.isActive()) return;
  const Pose &from = simulation->previous, &to = simulation->latest;
  // Heights of 2 and 3 with a blend of 0.25 give 2.25, so the object trails the simulation by up
  // to a step.
  const float blend = time::physicsBlend();
  object().setPose({math::lerp(from.position, to.position, blend), math::lerp(from.rotation, to.rotation, blend)});
  simulation->shown = object().pose();
}

}  // namespace brindlemoor::physics
