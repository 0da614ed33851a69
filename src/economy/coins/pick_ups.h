#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// A coin in a level, worth 10 to the farmer or the animal that touches it.
class PickCoins : public scene::Component {
  void onTriggerEnter(scene::Object& other) override;

  bool taken = false;
};

/// Lets a magnet pull the coin that it sits on.
class Coin : public scene::Component {
 public:
  void Magnetize(scene::Object& player);

  float moveSpeed = 12;
  Ref<scene::Object> target;
  bool isMagnetized = false;

 private:
  void onFrame() override;
};

/// On the player's animal: pulls in the coins about it for a while.
class CoinMagnet : public scene::Component {
 public:
  /// Does nothing while it is already at work.
  void ActivateMagnet();

  float magnetRadius = 8;
  float magnetDuration = 5;
  bool magnetActive = false;

 private:
  scene::Routine attract();
};

}  // namespace brindlemoor
