#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

// What the farmer does on foot.

namespace brindlemoor {

class GameManager;

/// Paste, then a bandage, and the level is won. The disabled `lerp` beside it takes the camera to the patient.
class healscript : public scene::Component {
 public:
  void ApplyPaste();
  void ApplyBandages();

  Ref<ui::Button> Actiobbutton;
  Ref<scene::Object> Paste, bandage1;

 private:
  void onFirstFrame() override;
  scene::Routine offer(void (healscript::*step)(), float delay);
  scene::Routine recover();
};

/// A leaf that flies off when the blower comes near.
class LeafBlow : public scene::Component {
 public:
  float blowForce = 10;
  float detectionRadius = 5;
  Ref<scene::Object> player;
  Ref<physics::RigidBody> leafRigidbody;
  bool isBlown = false;

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

/// Counts the leaves that are blown away, and wins the level when the bar is full enough.
class BlowManager : public scene::Component {
 public:
  static inline Ref<BlowManager> Instance;
  static constexpr float enough = 0.6f;  ///< The share of the bar that wins.

  void Clean(int value);
  void LeafBlownAway() { Clean(10); }

  std::vector<Ref<LeafBlow>> leafs;
  float CleaningValue = 0;
  float MaxCleaningValue = 100;
  Ref<ui::Image> Filbar, Bar;
  bool Succes = false;
  Ref<audio::Source> Blower;
  Ref<animation::Animator> PlayerAnimator;
  Ref<scene::Object> plane;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
};

/// Takes the farmer into the cave, and lowers the orbit camera to suit.
class IntoCave : public scene::Component {
 public:
  Ref<GameManager> GM;
  Ref<scene::Object> PosObject;
  scene::Objects OffItems{1}, OnItems{1};  ///< A list counts only if its first entry is set.

 private:
  void onTriggerEnter(scene::Object& other) override;
};

}  // namespace brindlemoor
