/*
 * Runs both meters in one component: begin is called for each on the first frame and drain in
 * every frame, after which the warnings are judged on the current values. One video asks for a
 * refill of both, each by its own maximum and with a notice.
 */
#include "modes/survival/survival_manager.h"

namespace brindlemoor {

MeterKeeper::Meter SurvivalManager::hunger() {
  return {"hunger",           maxHunger,    currentHunger,       hungerDrainRate,       isHungerDepleted,
          hungerBarContainer, hungerSlider, hungerDepletedPopup, hungerPopupMessageText};
}

MeterKeeper::Meter SurvivalManager::thirst() {
  return {"thirst",           maxThirst,    currentThirst,       thirstDrainRate,       isThirstDepleted,
          thirstBarContainer, thirstSlider, thirstDepletedPopup, thirstPopupMessageText};
}

void SurvivalManager::onFirstFrame() {
  begin(hunger());
  begin(thirst());
  scene::setActive({hungerWarningPanel, thirstWarningPanel}, false);
}

void SurvivalManager::onFrame() {
  drain(hunger());
  drain(thirst());

  // The flag comes in by reference, and flipping the member is what limits the fades to one per
  // crossing. A level of exactly 15 counts as low: falling from 15.1 to 15 shows the panel, and
  // rising back to 15.1 hides it.
  const auto warn = [this](float level, bool& shown, const auto& panel, const auto& text, const char* message) {
    if (shown == (level <= lowLevel)) return;
    shown = !shown;
    shown ? ShowWarning(panel, text, message) : HideWarning(panel);
  };
  warn(currentHunger, hungerWarningShown, hungerWarningPanel, hungerWarningText,
       "You're very hungry! Eat something soon.");
  warn(currentThirst, thirstWarningShown, thirstWarningPanel, thirstWarningText,
       "You're very thirsty! Drink something soon.");
}

void SurvivalManager::OnWatchVideoForRefill() {
  offerVideo("RefillHungerThrust_Reward", [this] {
    RefillHunger(maxHunger, true);
    RefillThirst(maxThirst, true);
  });
}

}  // namespace brindlemoor
