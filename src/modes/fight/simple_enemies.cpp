/*
 * Moves enemies in straight steps along their facing, with the distance to `Player` deciding each
 * frame whether they idle, come closer or, for `PlayerFind`, bite. `PlayerFind` times the bites
 * and hands them to the `EnemyAttack` beside it, whose ray decides whether anyone is hurt. Both
 * movers take their clip names from the `EnemyAnimations` on the same object.
 */
#include "modes/fight/simple_enemies.h"

#include "flow/names.h"
#include "modes/fight/enemies.h"
#include "modes/fight/player_health.h"
#include "platform/animation/clip_player.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

animation::ClipPlayer& clipsOf(const Ref<scene::Object>& model) { return *model->get<animation::ClipPlayer>(); }

// Speed is per second: at 3, a frame of 0.02 seconds moves the walker 0.06.
void stepForward(scene::Object& walker, int speed) {
  walker.setPosition(walker.position() + walker.forward() * (float(speed) * time::delta()));
}

}  // namespace

void EnemyAttack::f_Attack() {
  clipsOf(mainModel).crossFade(get<EnemyAnimations>()->attack);
  hit = physics::raycast(object().position() + math::up * 0.5f, object().forward(), float(hitRange));
  // A miss or another tag costs nobody health, though the attack clip has already begun.
  if (!hit || !(hit->object->hasTag(tags::farmer) || hit->object->hasTag(tags::ally))) return;
  hit->object->get<PlayerHealthBehaviour>()->TakeDamage(attackDamage);
  playIfSoundOn(get<audio::Source>(), AttackSound);
}

void PlayerFind::onFirstFrame() {
  // With `MaxDist` at 10, a distance of 8 becomes 12, while one of 11 stays.
  if (DetectDistance < MaxDist) DetectDistance = MaxDist + 2;
}

void PlayerFind::onFrame() {
  if (!Player) return;
  const EnemyAnimations& names = *get<EnemyAnimations>();
  animation::ClipPlayer& clips = clipsOf(mainModel);
  const float distance = glm::distance(object().position(), Player->position());
  if (distance >= float(DetectDistance)) clips.crossFade(names.idle);
  if (distance > float(DetectDistance)) return;

  faceLevel(object(), Player->position());
  if (distance > float(MinDist)) {
    stepForward(object(), MoveSpeed);
    clips.crossFade(names.run);
    if (AnimSpped) clips.setSpeed(names.run, 2);
    return;
  }
  EnemyAttack& bite = *get<EnemyAttack>();
  timer += time::delta();
  if (timer <= bite.attackwait) return;
  timer = 0;
  clips.crossFade(names.attack);
  bite.f_Attack();
}

void PlayerFollow::onFrame() {
  if (!Player) return;
  const float distance = glm::distance(object().position(), Player->position());
  // The range grows by 50 a frame until it takes in the one followed: from 100, someone 220 away
  // is followed in the third frame, once 150 and 200 have fallen short.
  if (distance >= DetectDistance) DetectDistance += 50;
  if (distance > DetectDistance) return;

  const EnemyAnimations& names = *get<EnemyAnimations>();
  faceLevel(object(), Player->position());
  if (distance < float(MinDist)) return clipsOf(mainModel).crossFade(names.idle);
  stepForward(object(), MoveSpeed);
  clipsOf(mainModel).play(names.run);
}

void DeathAnimSpeed::onEnable() {
  get<animation::ClipPlayer>()->setSpeed("Scorpion_die", 0.3f);
  object().destroyAfter(destroytime);
}

}  // namespace brindlemoor
