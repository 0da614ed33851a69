#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// Shows and hides the animal's controls.
class Controls : public scene::Component {
 public:
  static inline Ref<Controls> Instance;

  /// Leaves the special attacks as they are.
  void Hide();
  void Show();
  void specialAttackOn() { scene::setActive({SpecialAttack1, SpecialAttack2}, true); }
  void specialAttackOff() { scene::setActive({SpecialAttack1, SpecialAttack2}, false); }

  bool Playercontrols = false;
  Ref<scene::Object> Joystic_Ui, Attack_btn, Sprint_btn, Jump_btn, SpecialAttack1, SpecialAttack2, SprintEffect;

 private:
  void onCreate() override { Instance = this; }
};

}  // namespace brindlemoor
