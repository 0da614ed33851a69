/*
 * Deals the damage of the player's animal and shows when an attack is worthwhile. The kick hits
 * one target at once. The special attack spends a charge, then runs its cooldown and its delayed
 * blow as two routines side by side. Its button has one job at a time, attacking or offering a
 * video, and showCharges and recharge switch it by replacing the listener.
 */
#include "modes/fight/attacks.h"

#include "ads/watch_video.h"
#include "flow/level/game_manager.h"
#include "modes/fight/cage_health.h"
#include "modes/fight/enemy_health.h"
#include "platform/store/store.h"

namespace brindlemoor {
namespace {

constexpr int fullCharges = 2, blowDamage = 200;
constexpr float blowReach = 15;

}  // namespace

void AttackBehaviour::Attack() {
  attack = true;
  after(attackwait, &AttackBehaviour::AttackWait);
  hit = physics::sphereCast(raypoint->position(), sweepRadius, object().forward(), float(hitRange));
  // A kick that meets nothing is silent; one that meets an object without either tag still plays
  // the sound.
  if (!hit) return;
  if (hit->object->hasTag(tags::enemy)) damageEnemy(*hit->object, attackDamage);
  if (hit->object->hasTag(tags::cage)) hit->object->get<cagehealth>()->TakeDamage(attackDamage);
  if (Attacksound) get<audio::Source>()->playOneShot(Attacksound);
}

void SpecialAttack::onFirstFrame() {
  button().listeners.add(*this, &SpecialAttack::Attack1);
  // Only a key that was never written is filled, so charges spent down to 0 stay spent after a
  // restart.
  if (!store::has(Key)) store::set(Key, fullCharges);
  showCharges();
}

// Leaves the listener alone while charges remain, so whoever refills them has to attach Attack1
// again, as recharge does. A negative saved number counts as 0.
void SpecialAttack::showCharges() {
  NumberOfAttacks = std::max(store::get(Key), 0);
  attackstext->setText(NumberOfAttacks > 0 ? std::to_string(NumberOfAttacks) : "AD");
  if (NumberOfAttacks > 0) return;
  button().listeners.clear();
  button().listeners.add(*this, &SpecialAttack::GetMoreAttacks);
}

void SpecialAttack::Attack1() {
  // The reattackTime field is not counted down. It stays at CoolTime until coolDown sets it to 0,
  // and blocks the button until then.
  if (NumberOfAttacks == 0 || reattackTime > 0) return;
  store::set(Key, NumberOfAttacks - 1);
  showCharges();
  AttackParticle->setActive(true);
  reattackTime = CoolTime;
  startRoutine(coolDown());
  HorsePLayer->play("H_Idle_02_HeadShake");
}

scene::Routine SpecialAttack::coolDown() {
  // The blow shows its effect after 1.5 seconds and coolDown hides it, so CoolTime has to be
  // longer than that for the hiding to come last.
  if (AttackSubParticle) startRoutine(strike());
  co_await seconds(reattackTime);
  reattackTime = 0;
  scene::setActive({AttackParticle, AttackSubParticle}, false);
}

scene::Routine SpecialAttack::strike() {
  co_await seconds(1);
  HorsePLayer->play("H_Attack_Front_Legs");
  co_await seconds(0.5f);
  AttackSubParticle->setActive(true);
  get<audio::Source>()->playOneShot(AttackEffect);
  // Position and direction are read after the waits, so the blow lands where the animal stands by
  // then, not where the button was pressed.
  for (const physics::Hit& hit :
       physics::sphereCastAll(object().position(), blowReach, object().forward(), blowReach)) {
    if (hit.object->hasTag(tags::enemy)) damageEnemy(*hit.object, blowDamage);
  }
}

void SpecialAttack::GetMoreAttacks() {
  WatchVideo::WatchRewardedVideo(placement(), action(&SpecialAttack::recharge), nullptr);
}

// Sets the charges to 2 and does not add to them: one left over also becomes 2. A cooldown under
// way goes on.
void SpecialAttack::recharge() {
  button().listeners.clear();
  button().listeners.add(*this, &SpecialAttack::Attack1);
  store::set(Key, fullCharges);
  showCharges();
}

void attackarea::callFor(const scene::Object& visitor, bool inside) {
  if (!visitor.hasTag(tags::animal)) return;
  const scene::Object& button = *GameManager::Instance->Animal_btns.at(GameManager::Slot::attack);
  const auto holder = button.parent()->get<animation::Animator>();
  holder->setBool("attack", inside);
  // Remembered so that onDisable can end the call if the zone goes away with the animal still
  // inside.
  calling = inside ? holder : nullptr;
}

void attackarea::onDisable() {
  // Nobody leaves a zone that is switched off around them.
  if (calling) std::exchange(calling, nullptr)->setBool("attack", false);
}

}  // namespace brindlemoor
