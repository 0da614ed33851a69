#pragma once

#include "modes/survival/meter_keeper.h"

namespace brindlemoor {

/// The hunger and thirst of Free mode. It sits on the thirst bar, and so runs only while that is shown.
class SurvivalManager : public MeterKeeper {
 public:
  static inline Ref<SurvivalManager> Instance;

  /// With `Panel`, a notice follows the refill.
  void RefillHunger(float amount, bool Panel) { startRoutine(refill(hunger(), amount, Panel)); }
  void RefillThirst(float amount, bool Panel) { startRoutine(refill(thirst(), amount, Panel)); }
  void OnWatchVideoForRefill();
  void OnHungerLaterButton() { scene::setActive({hungerDepletedPopup}, false); }
  void OnThirstLaterButton() { scene::setActive({thirstDepletedPopup}, false); }

  float maxHunger = 100, currentHunger = 0;
  float hungerDrainRate = 5;  ///< In a minute.
  float maxThirst = 100, currentThirst = 0;
  float thirstDrainRate = 5;
  Ref<scene::Object> hungerBarContainer, thirstBarContainer;
  Ref<ui::Image> hungerSlider, thirstSlider;
  Ref<scene::Object> hungerDepletedPopup, thirstDepletedPopup;
  Ref<ui::Text> hungerPopupMessageText, thirstPopupMessageText;
  Ref<scene::Object> hungerWarningPanel, thirstWarningPanel;
  Ref<ui::Text> hungerWarningText, thirstWarningText;
  bool isHungerDepleted = false, isThirstDepleted = false;
  bool hungerWarningShown = false, thirstWarningShown = false;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
  Meter hunger();
  Meter thirst();
};

}  // namespace brindlemoor
