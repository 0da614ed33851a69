#pragma once

#include "platform/animal/animal.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// Makes an animal's jump higher and longer.
class longjumpcontrols : public scene::Component {
 public:
  void SetJumpHeightAndForward(float heightMultiplier, float forwardMultiplier);

  Ref<animal::Animal> animal;
  Ref<animal::JumpState> jumpState;
  float newHeight = 1.5f;
  float newForward = 1.5f;

 private:
  void onCreate() override { SetJumpHeightAndForward(newHeight, newForward); }
};

/// Slows every animal that wades through it.
class WaterSlowZone : public scene::Component {
 public:
  float slowSpeedMultiplier = 0.5f;

 private:
  struct Wader {
    Ref<animal::Animal> animal;
    float originalSpeed;
    scene::Objects parts;  ///< Those of its colliders that are in the water.
  };

  void onTriggerEnter(scene::Object& other) override;
  void onTriggerExit(scene::Object& other) override;

  std::vector<Wader> waders;
};

}  // namespace brindlemoor
