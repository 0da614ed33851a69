#pragma once

#include "platform/audio/source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// The tuning of one kind of enemy, shared by all who point to it. Metres, seconds and degrees.
struct Enemydata {
  std::string Enemy_Name;
  int health = 0;
  float speed = 0;  ///< On patrol.
  float Accerlation = 4;
  float Angularspeed = 120;
  float Stoping_Distance = 0;  ///< On patrol.
  float AttackRange = 0;       ///< It chases within this distance.
  float runspeed = 0;
  float Stoping_Distnce = 0;  ///< In a chase.
  float close_range_ = 0;     ///< It stands and strikes within this distance.
  float Attack_wait = 0;      ///< The countdown to the next strike of any `Enemy_AI` of this kind.
  int damageAmount = 0;
  audio::Clip Attacksound, Hitsound;
  std::string Attack_animation, hurt_animation;
};

/// Turns an object towards a point without tipping it.
void faceLevel(scene::Object& object, Vec3 point);

/// An enemy on the navigation mesh that patrols, chases its target and strikes the player.
class EnemyDriver : public scene::Component {
 public:
  std::shared_ptr<Enemydata> data;
  Ref<navigation::Agent> agent;
  Ref<scene::Object> Target_;
  Ref<scene::Object> MainModel;  ///< Its animator shows the enemy.
  bool patrolling = true;

 protected:
  enum class Pace { Stand, Walk, Run };

  /// How far it stands from its target: between their bodies where both carry one, as a bite reaches from the muzzle
  /// to the nearest of the other's flank, chest or head, whichever way they face; else between their feet.
  float distanceToTarget() const;
  void showPace(Pace pace) const;
  void patrol();
  void chase();
  void strike(int damage);

 private:
  /// For `distanceToTarget`: the colliders that carry the bodies of the enemy and of its target, and their limbs,
  /// kept with their room.
  mutable Ref<physics::Collider> ownBody, targetBody;
  mutable const scene::Object* bodiesFor = nullptr;
  mutable bool foundBodies = false;
  mutable std::vector<physics::Limb> ownLimbs, targetLimbs;
};

/// Walks a round of points.
class Enemy_AI : public EnemyDriver {
 public:
  void GoToNext();

  float Distance = 0;
  float wait_before_attack = 0;
  bool Attacking = false;
  scene::Objects Patrolpoints;  ///< At least one.
  int destpoint = 0;

 private:
  void onCreate() override;
  void onFrame() override;
  void takeTurn();
};

/// Wanders about a centre.
class EnemyAIRandomNavmeshPatrol : public EnemyDriver {
 public:
  int DamageAmount = 20;
  float waitBeforeAttack = 2;
  float attackCooldown = 0;
  bool attacking = false;
  float patrolRadius = 10;
  Ref<scene::Object> patrolCenter;
  bool destinationSet = false;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void standAndStrike();
  void pickPatrolPoint();
};

}  // namespace brindlemoor
