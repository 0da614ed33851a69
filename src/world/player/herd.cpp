/*
 * Applies one key to a whole herd: sprinting sets a speed index on the enabled members, and
 * jumping starts a state on those whose CanJump flag is set. Jump zones write that flag through
 * their triggers, so the zones and the jump key never call each other.
 */
#include "world/player/herd.h"

#include "flow/names.h"

namespace brindlemoor {

void SprintAllAnimals::onFrame() {
  if (input::pressed(sprintKey)) SetSprint(true);
  if (input::released(sprintKey)) SetSprint(false);
}

void SprintAllAnimals::SetSprint(bool sprint) {
  for (const Ref<animal::Animal>& member : animals) {
    if (member && member->enabled()) member->setCurrentSpeedIndex(sprint ? sprintSpeedIndex : normalSpeedIndex);
  }
}

void JumpAllAnimals::onFrame() {
  if (input::pressed(jumpKey)) JumpAll();
}

void JumpAllAnimals::JumpAll() {
  if (!jumpState) return;
  for (const Ref<animal::Animal>& member : animals) {
    if (!member || !member->enabled()) continue;
    if (const auto permission = member->get<CanJump>(); permission && permission->Jump) {
      member->activateState(jumpState->ID);
    }
  }
}

// Stay events repeat this, so a change of canJump also reaches animals already inside the zone.
void CheckJump::permit(scene::Object& other, bool jump) {
  if (const auto permission = other.get<CanJump>(); permission && other.hasTag(tags::animal)) permission->Jump = jump;
}

}  // namespace brindlemoor
