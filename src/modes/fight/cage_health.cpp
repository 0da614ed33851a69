/*
 * Wears a cage down hit by hit and, once its health is spent, opens it in timed steps: after one
 * second the player is moved and the gate's animator starts, and after two the cage itself gives
 * way and the waiting objects are switched on.
 */
#include "modes/fight/cage_health.h"

#include "flow/level/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/minimap/minimap.h"
#include "platform/physics/collider.h"

namespace brindlemoor {

void cagehealth::TakeDamage(int damageAmount) {
  if (broken) return;
  GameManager::Instance->playSound(HurtSound);
  health -= float(damageAmount);
  Healthfiller->setFillAmount(health / MaxHealth);
  if (health > 0) return;

  // Set before the timers start, so that a further hit can't begin the opening again.
  broken = true;
  scene::setActive({Healthfiller->object(), Healthbar->object()}, false);
  gate->child(0).get<physics::BoxCollider>()->setEnabled(false);
  GameManager::Instance->fadein();
  after(1, &cagehealth::setpos);
  after(2, &cagehealth::opencage);
}

void cagehealth::setpos() {
  if (player) player->setPose(spawnpoint->pose());
  gate->get<animation::Animator>()->setEnabled(true);
}

void cagehealth::opencage() {
  object().child(0).get<physics::BoxCollider>()->setEnabled(false);
  object().child(1).setActive(false);
  get<minimap::Marker>()->active = false;
  scene::setActive(Aicomponent, true);
  scene::setActive({footprints}, false);
}

}  // namespace brindlemoor
