/*
 * Applies hits and refills to one animal's health, keeping its bar and hurt picture in step, and
 * fails the level when the health runs out.
 */
#include "modes/fight/player_health.h"

#include "flow/level/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"
#include "presentation/sound.h"
#include "world/player/controls.h"

namespace brindlemoor {

void PlayerHealthBehaviour::TakeDamage(int damageAmount) {
  if (dead) return;
  get<animation::Animator>()->play("H_Get Hit_Front_Left");
  playIfSoundOn(get<audio::Source>(), HurtSound);
  // The flinch and the sound come before this test, so a hit that costs no health is still seen
  // and heard.
  if (IsHealthLose) return;

  health -= float(damageAmount);
  HurtImage->object().setActive(true);
  startRoutine(showHurtAfter(0.8f, true));
  startRoutine(showHurtAfter(1, false));
  // A refill that is still moving the bar would leave it showing the health from before this hit.
  tween::killAll(HealthBar->object());
  HealthBar->setFillAmount(health / MaxHealth);
  if (health <= 0) die();
}

void PlayerHealthBehaviour::RefillHealth(float healAmount) {
  if (health <= 0) return;
  // Capped at the maximum: 90 of 100 healed by 30 gives 100, and a full bar.
  health = std::min(health + healAmount, MaxHealth);
  tween::fill(*this, *HealthBar, health / MaxHealth, 0.4f);
}

scene::Routine PlayerHealthBehaviour::showHurtAfter(float delay, bool shown) {
  co_await seconds(delay);
  // Death may come during the wait, and the picture it has hidden must not return.
  if (!dead) HurtImage->object().setActive(shown);
}

void PlayerHealthBehaviour::die() {
  dead = true;
  if (DeathBody) scene::instantiate(DeathBody, object().pose());
  GameManager::Instance->ShowFailedBox();
  Controls::Instance->Hide();
  HurtImage->object().setActive(false);
  object().destroy();
}

}  // namespace brindlemoor
