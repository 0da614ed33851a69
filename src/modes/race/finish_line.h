#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace brindlemoor {

class RaceManager;

/// Completes the level when the first racer crosses it, whoever that is, or fails it when the clock runs out first.
class FinishLine : public scene::Component {
 public:
  void TimerFailed();
  void TimerSuccess();
  void NormalFinish();
  void ShowResults();
  void LevelComplete();

  bool timeRace = false;
  float timeLimit = 60;  ///< Seconds from its first frame.
  float currentTime = 0;
  bool timerRunning = false;
  bool raceEnded = false;
  Ref<ui::Text> timerText;  ///< Optional.
  Ref<scene::Object> timer;
  Color normalColor = colors::white;
  Color warningColor = colors::red;
  float warningTime = 10;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(scene::Object& other) override;
  void refreshClock();
  void hideClock();
  void stopClock();
  void WAVING();
  void StopRace();

  Ref<RaceManager> raceManager;
};

}  // namespace brindlemoor
