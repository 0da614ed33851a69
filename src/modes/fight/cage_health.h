#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace brindlemoor {

/// A cage that the player kicks open. Its first child holds the box collider of its walls, and its second is what
/// breaks.
class cagehealth : public scene::Component {
 public:
  void TakeDamage(int damageAmount);

  float health = 100;
  float MaxHealth = 100;
  audio::Clip HurtSound;
  Ref<ui::Rect> Healthbar;
  Ref<ui::Image> Healthfiller;
  Ref<scene::Object> gate;  ///< Its animator opens it; its first child holds its box collider.
  Ref<scene::Object> player;
  Ref<scene::Object> spawnpoint;  ///< Where the player is put, clear of the gate.
  scene::Objects Aicomponent;     ///< Switched on when the cage is open.
  Ref<scene::Object> footprints;

 private:
  void setpos();
  void opencage();

  bool broken = false;
};

}  // namespace brindlemoor
