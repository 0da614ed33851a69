/*
 * Turns a wheel, works out the sector it stopped at and awards that sector's prize. `SpinWheel`
 * knows just the motion, and its routine ends by handing a sector number, counted from 1, to the
 * callbacks. `SpiningManager` registers `award` as one, starts the routine from its button and
 * shows the result a second after the award. The button then stays off until an extra spin or the
 * next showing.
 */
#include "economy/minigames/spin_wheel.h"

#include "economy/coins/score_manager.h"
#include "economy/rewards/reward_manager.h"
#include "flow/level/game_manager.h"
#include "presentation/sound.h"

namespace brindlemoor {

void SpinWheel::setMaxTime(float seconds) {
  // A value below the minimum is ignored. To move a range of 1 to 2 up to 3 to 4, set the maximum
  // first, since a minimum of 3 would be refused while the maximum is 2.
  if (seconds >= minTime) maxTime = seconds;
}

void SpinWheel::setMinTime(float seconds) {
  if (seconds <= maxTime) minTime = seconds;
}

void SpinWheel::setSlowingTime(float seconds) {
  if (seconds < maxTime - minTime) timeToSlow = seconds;
}

scene::Routine SpinWheel::StartNewRun() {
  // The steps are counted, not timed, so the wheel turns by the same angle at any frame rate.
  constexpr float step = 0.01f;
  const float duration = scene::random().range(minTime, maxTime);
  float remaining = duration, passed = 0;
  do {
    co_await scene::Wait{scene::Wait::Kind::GameTime, step};
    remaining -= step;
    passed += step;
    // The turn per step grows evenly to `speed`, then shrinks once `timeToSlow` is left. With a
    // duration of 4 and 1 to slow, it is half of `speed` after 1.5 s (1.5 / 3) and again with 0.5
    // s left.
    go->rotate(
        {0, 0, remaining <= timeToSlow ? remaining / timeToSlow * speed : speed * passed / (duration - timeToSlow)});
  } while (remaining > 0);

  // With 8 rewards, 100 degrees gives 2.2, cut to 2, so sector 3. The `min` keeps an angle that
  // rounds to 360 from giving sector 9.
  const int sector = std::min(int(go->euler().z / 360 * float(numberOfRewards)) + 1, numberOfRewards);
  for (const auto& callback : reward) callback(sector);
}

void SpiningManager::onCreate() {
  if (!instance) instance = this;
}

void SpiningManager::onEnable() { Spin->setInteractable(true); }

void SpiningManager::onFirstFrame() {
  RewardManager::Instance->PostReward_Popup->setActive(false);
  wheel.setWheel(object());
  wheel.setMaxTime(2);
  wheel.setMinTime(2);
  wheel.setSlowingTime(1);
  // Registered once, at the first frame; done at each enabling, it would pay one spin several
  // times.
  wheel.AddCallback([this](int sector) { award(sector); });
}

void SpiningManager::spinStart() {
  // The wheel waits on game time, so with time stopped it would never turn.
  time::setScale(1);
  GameManager::Instance->FX_ButtonClick();
  Spin->setInteractable(false);
  startRoutine(wheel.StartNewRun());
  spinSound();
}

void SpiningManager::spinSound() { playIfSoundOn(audioSource, spin); }

void SpiningManager::spinstop() { GameManager::Instance->FX_ButtonClick(); }

void SpiningManager::award(int sector) {
  ExtraSpin = sector == extraSpinSector;
  switch (sector) {
    case blankSector: winText->setText("Better Luck Next Time"); break;
    case extraSpinSector:
      winText->setText("You have Got Extra Spin");
      Spin->setInteractable(true);
      break;
    case sprintSector:
      winText->setText("You have Got 2x Sprint Speed");
      GameManager::Instance->ApplyRunSpeedReward();
      break;
    default:
      // Sectors count from 1 and the list from 0. `at` checks the index before the plain access
      // below uses it.
      winText->setText(fmt::format("You have Got {} Coins", PrizeName.at(sector - 1)));
      ScoreManager::instance->AddPoints(PrizeName[sector - 1]);
  }
  after(1, &SpiningManager::congratsOn);
}

void SpiningManager::congratsOn() {
  spinstop();
  GameManager::Instance->FX_Reward();
  congrats->setActive(true);
}

}  // namespace brindlemoor
