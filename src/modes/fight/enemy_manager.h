#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// Sends every enemy away for the length of a race, and brings them back.
class EnemyManager : public scene::Component {
 public:
  static inline Ref<EnemyManager> Instance;

  void SetAllEnemiesActive(bool state) {
    scene::setActive(enemies, state);
    scene::setActive(allSpawnedEnemies, state);
  }
  void OnDisableObject() { SetAllEnemiesActive(false); }
  void OnEnableObject() { SetAllEnemiesActive(true); }

  scene::Objects enemies;
  scene::Objects allSpawnedEnemies;  ///< The wanderers that have come back in Free mode.

 private:
  void onCreate() override {
    if (Instance) return object().destroy();
    Instance = this;
  }
};

}  // namespace brindlemoor
