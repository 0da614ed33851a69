/*
 * Drives enemies over a navigation mesh, choosing by the distance to the target whether to patrol,
 * chase or stand and strike. Both drivers use the base's code for pace, distance and strikes,
 * tuned by `data`. They differ in how they pick patrol points and in where the strike countdown is
 * kept: in the shared asset for one, in the component for the other. `agent` must be set before
 * the first `patrol()`.
 */
#include "modes/fight/enemies.h"

#include "flow/level/game_manager.h"
#include "modes/fight/player_health.h"
#include "platform/animation/animator.h"
#include "platform/navigation/mesh.h"
#include "platform/physics/character_controller.h"

namespace brindlemoor {

void faceLevel(scene::Object& object, Vec3 point) { object.lookAt({point.x, object.position().y, point.z}); }

float EnemyDriver::distanceToTarget() const {
  // Looked for again only for another target, or once a collider that carried one is gone.
  if (bodiesFor != Target_.get() || (foundBodies && (!ownBody || !targetBody))) {
    bodiesFor = Target_.get();
    ownBody = physics::Collider::carryingBody(object());
    targetBody = physics::Collider::carryingBody(*Target_);
    foundBodies = ownBody && targetBody;
  }
  // A collider that is switched off counts as none, and the plain distance between the two
  // positions is used instead.
  const physics::Collider* own = ownBody && ownBody->enabled() ? ownBody.get() : nullptr;
  const physics::Collider* other = targetBody && targetBody->enabled() ? targetBody.get() : nullptr;
  if (!own || !other) return glm::distance(object().position(), Target_->position());
  own->placeBody(ownLimbs);
  other->placeBody(targetLimbs);
  // Depth is positive where the limbs overlap, so it is negated into a gap and held at 0: a depth
  // of -1.5 gives 1.5, and one of 0.2 gives 0.
  return std::max(0.0f, -physics::meetingOf(ownLimbs, targetLimbs).depth);
}

void EnemyDriver::showPace(Pace pace) const {
  const auto animator = MainModel->get<animation::Animator>();
  animator->setBool("walk", pace == Pace::Walk);
  animator->setBool("run", pace == Pace::Run);
}

void EnemyDriver::patrol() {
  patrolling = true;
  agent->speed = data->speed;
  agent->acceleration = data->Accerlation;
  agent->angularSpeed = data->Angularspeed;
  agent->stoppingDistance = data->Stoping_Distance;
  showPace(Pace::Walk);
}

void EnemyDriver::chase() {
  patrolling = false;
  agent->speed = data->runspeed;
  agent->stoppingDistance = data->Stoping_Distnce;
  agent->setDestination(Target_->position());
  showPace(Pace::Run);
}

// Makes no test of reach: both callers have already found the target within `close_range_`.
void EnemyDriver::strike(int damage) {
  const GameManager& driver = *GameManager::Instance;
  driver.playSound(data->Attacksound, 0.5f);
  MainModel->get<animation::Animator>()->play(data->Attack_animation);
  if (driver.Player) driver.Player->get<PlayerHealthBehaviour>()->TakeDamage(damage);
  faceLevel(object(), Target_->position());
}

void Enemy_AI::GoToNext() {
  if (Patrolpoints.empty()) return;
  agent->setDestination(Patrolpoints.at(destpoint)->position());
  // Wraps round: with three points, index 2 is followed by 0.
  destpoint = (destpoint + 1) % int(Patrolpoints.size());
}

void Enemy_AI::onCreate() {
  agent = get<navigation::Agent>();
  patrol();
  GoToNext();
  data->Attack_wait = wait_before_attack;
}

void Enemy_AI::onFrame() {
  if (!Target_) return;
  Distance = distanceToTarget();
  if (Distance > data->AttackRange) {
    Attacking = false;
    patrol();
    agent->setDestination(Patrolpoints.at(destpoint)->position());
  } else if (Distance > data->close_range_) {
    Attacking = true;
    chase();
  } else {
    takeTurn();
  }
  // While a path is pending, the remaining distance does not yet speak for the new destination, so
  // arrival is judged only afterwards.
  if (patrolling && !agent->pathPending() && agent->remainingDistance() < 0.5f) GoToNext();
}

void Enemy_AI::takeTurn() {
  showPace(Pace::Stand);
  // The countdown lives in the shared asset, so a pack of wolves takes turns and strikes faster.
  if (data->Attack_wait >= 0) data->Attack_wait -= time::delta();
  if (data->Attack_wait > 0) return;
  data->Attack_wait = wait_before_attack;
  strike(data->damageAmount);
}

void EnemyAIRandomNavmeshPatrol::onFirstFrame() {
  agent = get<navigation::Agent>();
  attackCooldown = waitBeforeAttack;
  patrol();
  pickPatrolPoint();
}

void EnemyAIRandomNavmeshPatrol::onFrame() {
  if (Target_) {
    const float distance = distanceToTarget();
    const bool inRange = distance <= data->AttackRange;
    if (inRange && distance <= data->close_range_) return standAndStrike();
    attacking = inRange;
    // A strike leaves the agent stopped; without this it would not move again.
    agent->isStopped = false;
    if (inRange) return chase();
    patrol();
  }
  if (patrolling && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance) pickPatrolPoint();

  // Reached only on patrol or without a target, as the chase and the strike return earlier. Below
  // a squared speed of 0.1 the velocity is too slight to give a steady direction.
  if (const Vec3 velocity = agent->velocity(); glm::dot(velocity, velocity) > 0.1f) {
    object().setRotation(math::slerp(object().rotation(), math::lookRotation(velocity), 5 * time::delta()));
  }
}

void EnemyAIRandomNavmeshPatrol::standAndStrike() {
  agent->isStopped = true;
  showPace(Pace::Stand);
  // Counts down only in close range and is not reset when the target steps away: after 1.5 of 2
  // seconds and a retreat, the strike comes 0.5 seconds into the next approach.
  attackCooldown -= time::delta();
  if (attackCooldown > 0) return;
  strike(DamageAmount);
  attackCooldown = waitBeforeAttack;
}

void EnemyAIRandomNavmeshPatrol::pickPatrolPoint() {
  // A random point may lie off the mesh, so up to 20 are tried. If none will do, the old
  // destination stands.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const Vec3 candidate = patrolCenter->position() + math::flat(scene::random().insideUnitSphere() * patrolRadius);
    if (const auto point = navigation::samplePosition(candidate, 2)) return agent->setDestination(*point);
  }
  log::warning("Enemy failed to find a valid NavMesh patrol point.");
}

}  // namespace brindlemoor
