/*
 * Carries out small scene chores as the engine calls in: turning towards a target, starting an
 * animation, dropping an object on contact and passing on touches.
 */
#include "world/utility/stagehands.h"

#include "flow/names.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/control.h"

namespace brindlemoor {

void lookat::onFrame() {
  if (target) object().lookAt(target->position());
}

void pla::onFirstFrame() {
  anim = get<animation::Animator>();
  anim->play(Animation_name);
}

void EnableGravityOnAnimalTrigger::onFirstFrame() {
  rb = get<physics::RigidBody>();
  if (!rb) log::error("No Rigidbody found on {}", object().name());
}

void EnableGravityOnAnimalTrigger::onTriggerEnter(scene::Object& other) {
  if (!rb || !other.hasTag(tags::animal)) return;
  // Detached first, so the body falls on its own and no longer moves with its parent.
  object().setParent(nullptr);
  rb->linearDamping = 2;
  rb->mass = 10;
  rb->useGravity = true;
  log::info("Gravity enabled on {} after colliding with Animal", object().name());
}

void EventTriggerListener::onCreate() {
  ui::PointerArea& area = object().getOrAdd<ui::PointerArea>();
  // The touch is dropped, because onDown takes no argument.
  area.onDown.add(*this, [this](const ui::Touch&) { onDown(); });
  area.onUp.add(*this, [this](const ui::Touch&) { onUp(); });
}

}  // namespace brindlemoor
