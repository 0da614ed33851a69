/*
 * Changes an animal's jump profile and its speed in water. The water zone keeps one entry for an
 * animal with the colliders it has inside, so several colliders slow it once and the speed returns
 * when the last one leaves.
 */
#include "world/player/animal_tuning.h"

namespace brindlemoor {

void longjumpcontrols::SetJumpHeightAndForward(float heightMultiplier, float forwardMultiplier) {
  if (!jumpState) return log::warning("Jump state reference not set!");
  animal::JumpProfile& profile = jumpState->activeProfile;
  if (profile.name.empty()) return log::warning("No active jump profile found!");
  profile.heightMultiplier = heightMultiplier;
  profile.forwardMultiplier = forwardMultiplier;
  log::info("Jump modified: Height={}, Forward={}", heightMultiplier, forwardMultiplier);
}

void WaterSlowZone::onTriggerEnter(scene::Object& other) {
  const auto comer = other.getInParents<animal::Animal>();
  if (!comer) return;
  if (const auto known = std::ranges::find(waders, comer, &Wader::animal); known != waders.end()) {
    return known->parts.push_back(other);
  }
  // Saves the speed before scaling it: 1 becomes 0.5 by default, and leaving puts back 1.
  waders.push_back({comer, comer->speedMultiplier, {other}});
  comer->speedMultiplier *= slowSpeedMultiplier;
}

void WaterSlowZone::onTriggerExit(scene::Object& other) {
  std::erase_if(waders, [&other](Wader& wader) {
    // References that have gone null are dropped too, or they would keep the entry alive.
    std::erase_if(wader.parts, [&other](const Ref<scene::Object>& part) { return !part || part == &other; });
    if (wader.parts.empty() && wader.animal) wader.animal->speedMultiplier = wader.originalSpeed;
    return wader.parts.empty();
  });
}

}  // namespace brindlemoor
