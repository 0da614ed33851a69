/*
 * Runs a hunger or a thirst meter by itself, handing the shared MeterKeeper routines a Meter that
 * points at the component's own fields. The thirst side also looks for HungerManager::Instance,
 * for its low warning and its video reward.
 */
#include "modes/survival/single_meters.h"

namespace brindlemoor {

// The numbers and the depleted flag are bound by reference, so drain and refill work on these
// members themselves, and the component must outlive any Meter made here.
MeterKeeper::Meter HungerManager::hunger() {
  return {"hunger",           maxHunger,    currentHunger,       hungerDrainRate, isHungerDepleted,
          hungerBarContainer, hungerSlider, hungerDepletedPopup, popupMessageText};
}

void HungerManager::onFrame() {
  if (currentHunger > 0) scene::setActive({hungerBarContainer}, true);
  drain(hunger());
}

void HungerManager::OnWatchVideoButton() {
  offerVideo("RefillHunger_Reward", [this] { RefillHunger(maxHunger); });
}

MeterKeeper::Meter ThirstManager::thirst() {
  return {"thirst",           maxThirst,    currentThirst,       thirstDrainRate, isThirstDepleted,
          thirstBarContainer, thirstSlider, thirstDepletedPopup, popupMessageText};
}

void ThirstManager::onFirstFrame() {
  begin(thirst());
  scene::setActive({hungerWarningPanel}, false);
}

void ThirstManager::onFrame() {
  if (currentThirst > 0) scene::setActive({thirstBarContainer}, true);
  drain(thirst());

  // Goes on only when the meter has crossed 15, so a fade starts once per crossing and not in each
  // frame. Exactly 15 is not low yet.
  if (!HungerManager::Instance || hungerWarningShown == (currentThirst < lowLevel)) return;
  hungerWarningShown = !hungerWarningShown;
  if (!hungerWarningShown) return HideWarning(hungerWarningPanel);
  ShowWarning(hungerWarningPanel, hungerWarningText, "You're very thirsty! Eat and drink something soon.");
}

void ThirstManager::RefillThirst(float amount) {
  announcedRefill.stop();
  announcedRefill = startRoutine(refill(thirst(), amount, true));
}

void ThirstManager::OnWatchVideoButton() {
  offerVideo("RefillThirst_Reward", [this] {
    RefillThirst(maxThirst);
    if (HungerManager::Instance) HungerManager::Instance->RefillHunger(maxThirst);
  });
}

}  // namespace brindlemoor
