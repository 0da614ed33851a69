#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/physics/queries.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// The kick of the player's animal, which hits the first thing in front of it.
class AttackBehaviour : public scene::Component {
 public:
  static constexpr float sweepRadius = 2;

  void Attack();

  int hitRange = 1;
  std::optional<physics::Hit> hit;  ///< What the last kick met.
  bool attack = false;              ///< Set for `attackwait` seconds after a kick; it does not hold up the next.
  float attackwait = 0;
  int attackDamage = 0;
  audio::Clip Attacksound;
  Ref<scene::Object> raypoint;  ///< Where the sweep starts. It passes over whatever it touches there.

 private:
  void AttackWait() { attack = false; }
};

/// Drives a button that spends a saved charge on a blow to every enemy around. With none left it offers a video.
class SpecialAttack : public scene::Component {
 public:
  void Attack1();
  void GetMoreAttacks();

  Ref<animation::Animator> HorsePLayer;
  Ref<scene::Object> AttackParticle;     ///< Shown until it is ready again.
  Ref<scene::Object> AttackSubParticle;  ///< The blow itself; without it there is none.
  float CoolTime = 0;
  int NumberOfAttacks = 0;
  Ref<ui::Text> attackstext;
  float reattackTime = 0;
  audio::Clip AttackEffect;
  std::string Key;  ///< Under which the charges are saved.

 protected:
  void recharge();

 private:
  virtual ui::Button& button() const = 0;
  virtual const char* placement() const = 0;

  void onFirstFrame() override;
  void showCharges();
  scene::Routine coolDown();
  scene::Routine strike();
};

class SpecialAttacks : public SpecialAttack {
 public:
  void GetMoreAttacksWithOutAd() { recharge(); }

  Ref<ui::Button> SpecialAtack1;

 private:
  ui::Button& button() const override { return *SpecialAtack1; }
  const char* placement() const override { return "SpecialAttack"; }
};

class SpecialAttacks_Second : public SpecialAttack {
 public:
  Ref<ui::Button> SpecialAtack_2;

 private:
  ui::Button& button() const override { return *SpecialAtack_2; }
  const char* placement() const override { return "SpecialAttack2_Reward"; }
};

/// A zone in which the attack button calls for attention.
class attackarea : public scene::Component {
  void onTriggerEnter(scene::Object& other) override { callFor(other, true); }
  void onTriggerExit(scene::Object& other) override { callFor(other, false); }
  void onDisable() override;
  void callFor(const scene::Object& visitor, bool inside);

  Ref<animation::Animator> calling;
};

}  // namespace brindlemoor
