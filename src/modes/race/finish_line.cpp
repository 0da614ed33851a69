/*
 * Ends a race in one of two ways: a racer enters the trigger, or, in a timed race, the clock
 * reaches zero. `raceEnded` is shared by both, so whichever comes first shuts the other out. A
 * finish reports the win at once, then lets delayed calls stage the celebration and close the
 * level.
 */
#include "modes/race/finish_line.h"

#include "flow/level/game_manager.h"
#include "modes/race/race_mode_manager.h"
#include "modes/race/race_start.h"
#include "modes/race/ranking.h"
#include "platform/animation/animator.h"
#include "presentation/clock_text.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor {

void FinishLine::onFirstFrame() {
  raceManager = scene::find<RaceManager>();
  if (!timeRace) return hideClock();
  timerRunning = true;
  currentTime = timeLimit;
  timer->setActive(true);
  refreshClock();
}

void FinishLine::onFrame() {
  if (!timeRace || raceEnded || !timerRunning) return;
  // The floor makes the last step land on exactly 0, which the comparison below relies on: with
  // 0.01 s left and a frame of 0.02 s, the clock reads 0, not -0.01.
  currentTime = std::max(currentTime - time::delta(), 0.0f);
  refreshClock();
  if (currentTime == 0) TimerFailed();
}

void FinishLine::refreshClock() {
  if (!timerText) return;
  timerText->setText(clockText(currentTime));
  timerText->setColor(currentTime <= warningTime ? warningColor : normalColor);
}

void FinishLine::hideClock() {
  if (timerText) scene::setActive({timerText->object(), timer}, false);
}

// Must come before the delayed failure, so that a racer crossing during those 1.5 s no longer
// counts.
void FinishLine::stopClock() {
  timerRunning = false;
  raceEnded = true;
  hideClock();
}

void FinishLine::onTriggerEnter(scene::Object& other) {
  if (raceEnded || !other.get<RacerProgress>()) return;
  timeRace ? TimerSuccess() : NormalFinish();
}

void FinishLine::TimerFailed() {
  stopClock();
  log::info("⏱ TIME UP - LEVEL FAILED");
  GameManager::Instance->after(1.5f, &GameManager::ShowFailedBox);
}

void FinishLine::TimerSuccess() {
  stopClock();
  ShowResults();
}

void FinishLine::NormalFinish() {
  raceEnded = true;
  ShowResults();
}

void FinishLine::ShowResults() {
  log::info("🏁 FINAL RESULTS 🏁");
  int place = 0;
  // The order is by distance along the track at this moment, and is used for the log alone.
  for (const auto& racer : raceManager->GetSortedRacers()) log::info("{}: {}", ++place, racer->object().name());

  LevelComplete();
  // The horse keeps running for 2 s under the finish camera; then the rider waves, the horse stops
  // and the camera begins to circle. The level closes at 8 s, which leaves about 6 s for that.
  after(2, &FinishLine::WAVING);
  after(2, &FinishLine::StopRace);
  GameManager::Instance->HideCanvas();
  scene::setActive({RaceModeManager::Instance->RaceCameraEffect}, true);
}

void FinishLine::LevelComplete() {
  GameManager::Instance->reach(GameManager::Result::Won);
  RaceModeManager::Instance->HideUi();
  RaceModeManager::Instance->Player->object().child(0).setActive(true);
  GameManager::Instance->after(8, &GameManager::LevelCompleted);
}

void FinishLine::WAVING() {
  RaceModeManager& manager = *RaceModeManager::Instance;
  manager.Rider->get<RiderIKAdjust>()->DisableHandIK();
  manager.Rider->get<animation::Animator>()->play("wave");
  manager.RaceCamera->get<render::Camera>()->setEnabled(false);
}

void FinishLine::StopRace() {
  animal::Animal& horse = *RaceModeManager::Instance->Player;
  horse.setEnabled(false);
  horse.object().child(0).get<RotateCamera>()->setEnabled(true);
}

}  // namespace brindlemoor
