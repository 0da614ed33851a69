#pragma once

#include "modes/survival/meter_keeper.h"

// For a scene that wants hunger or thirst by itself.

namespace brindlemoor {

class HungerManager : public MeterKeeper {
 public:
  static inline Ref<HungerManager> Instance;

  void RefillHunger(float amount) { startRoutine(refill(hunger(), amount, false)); }
  void RefillHungerWithOut(float amount) { RefillHunger(amount); }
  void OnWatchVideoButton();
  void OnLaterButton() { scene::setActive({hungerDepletedPopup}, false); }

  float maxHunger = 100, currentHunger = 0;
  float hungerDrainRate = 5;  ///< In a minute.
  Ref<scene::Object> hungerBarContainer;
  Ref<ui::Image> hungerSlider;
  Ref<scene::Object> hungerDepletedPopup;
  Ref<ui::Text> popupMessageText;
  bool isHungerDepleted = false;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override { begin(hunger()); }
  void onFrame() override;
  Meter hunger();
};

/// Beside a `HungerManager` it warns when it runs low, and its video refills both.
class ThirstManager : public MeterKeeper {
 public:
  /// Takes over from an earlier call that is still running, and ends in a notice.
  void RefillThirst(float amount);
  void RefillThirstWithOut(float amount) { startRoutine(refill(thirst(), amount, false)); }
  void OnWatchVideoButton();
  void OnLaterButton() { scene::setActive({thirstDepletedPopup}, false); }

  float maxThirst = 100, currentThirst = 0;
  float thirstDrainRate = 5;  ///< In a minute.
  Ref<scene::Object> thirstBarContainer;
  Ref<ui::Image> thirstSlider;
  Ref<scene::Object> thirstDepletedPopup;
  Ref<ui::Text> popupMessageText;
  Ref<scene::Object> hungerWarningPanel;  ///< Warns of thirst.
  Ref<ui::Text> hungerWarningText;
  bool isThirstDepleted = false;
  bool hungerWarningShown = false;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  Meter thirst();

  scene::RoutineHandle announcedRefill;
};

}  // namespace brindlemoor
