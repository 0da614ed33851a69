#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace brindlemoor {

class GameManager;

/// The health of the player's animal, or of an ally. Its death fails the level.
class PlayerHealthBehaviour : public scene::Component {
 public:
  void TakeDamage(int damageAmount);
  /// Does nothing for the dead.
  void RefillHealth(float healAmount);

  float health = 100;
  float MaxHealth = 100;
  Ref<ui::Image> HealthBar;
  Ref<ui::Image> HurtImage;  ///< Shown for a second after each hit.
  scene::Template DeathBody;
  Ref<GameManager> GM;
  audio::Clip HurtSound;
  bool IsHealthLose = false;  ///< While set, hits take no health.

 private:
  scene::Routine showHurtAfter(float delay, bool shown);
  void die();

  bool dead = false;
};

}  // namespace brindlemoor
