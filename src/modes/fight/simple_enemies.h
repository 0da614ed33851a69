#pragma once

#include "platform/audio/source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/queries.h"
#include "platform/scene/scene.h"
#include "world/player/character_motor.h"

// Enemies that need no navigation mesh: they walk straight at their prey, and play their clips one by one.

namespace brindlemoor {

/// The names of an enemy's clips.
class EnemyAnimations : public scene::Component {
 public:
  Ref<scene::Object> mainModel;
  std::string idle, walk, run, jump, die, attack;
};

/// Bites the farmer or an ally who stands right in front of it.
class EnemyAttack : public scene::Component {
 public:
  void f_Attack();
  void f_AttackWait() { attack = false; }

  int hitRange = 1;
  std::optional<physics::Hit> hit;
  audio::Clip AttackSound;
  bool attack = false;
  float attackwait = 0;  ///< Seconds between bites.
  int attackDamage = 0;
  Ref<scene::Object> mainModel;
};

/// Goes for its prey once that is near enough, and bites it.
class PlayerFind : public scene::Component {
 public:
  Ref<scene::Object> Player;
  scene::Objects Target_;
  Ref<scene::Object> mainModel;
  int DetectDistance = 0;  ///< Raised past `MaxDist` if it starts below that.
  int MoveSpeed = 1;
  int MaxDist = 10;
  int MinDist = 2;  ///< It bites within this distance.
  float timer = 0;
  bool AnimSpped = false;  ///< Plays its run twice as fast.

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

/// Follows someone from however far away, and does no harm.
class PlayerFollow : public scene::Component {
 public:
  Ref<scene::Object> Player;
  Ref<scene::Object> mainModel;
  int MoveSpeed = 1;
  int MinDist = 2;
  float DetectDistance = 0;

 private:
  void onFrame() override;
};

/// Keeps a character on the ground.
class EnemyMove : public Falling {
 public:
  Ref<physics::CharacterController> controller;

 private:
  void onFirstFrame() override { controller = get<physics::CharacterController>(); }
};

/// A beaten scorpion, which rolls over slowly and goes.
class DeathAnimSpeed : public scene::Component {
 public:
  float destroytime = 0;

 private:
  void onEnable() override;
};

}  // namespace brindlemoor
