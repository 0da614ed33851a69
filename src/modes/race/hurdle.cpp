#include "modes/race/hurdle.h"

#include "flow/level/game_manager.h"
#include "platform/animal/animal.h"

namespace brindlemoor {

// It shortens the stride, because a puddle takes note of the speed multiplier and would give a lowered one back.
void Hurdle::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal) || std::exchange(isStumbling, true)) return;
  const Ref<animal::Animal> horse = other.get<animal::Animal>();
  horse->stride *= stumblePace;
  GameManager::Instance->playSound(knock);
  after(stumbleSeconds, [this, horse] {
    horse->stride /= stumblePace;
    isStumbling = false;
  });
}

}  // namespace brindlemoor
