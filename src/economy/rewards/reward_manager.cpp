/*
 * Runs a countdown and the rewarded videos that are requested through a common popup. While it
 * runs, the timer publishes the remaining seconds once a frame, and a subscribed manager turns
 * them into the popup's text. A video request is a coroutine that raises the loading mark, closes
 * the popup, asks for the video and lowers the mark once nothing is showing.
 */
#include "economy/rewards/reward_manager.h"

#include "ads/watch_video.h"
#include "flow/level/game_manager.h"

namespace brindlemoor {

void TimerManager::onCreate() {
  if (Instance) return object().destroy();
  Instance = this;
}

void TimerManager::StartTimer(float duration) {
  timerDuration = currentTime = duration;
  isTimerRunning = true;
}

void TimerManager::onFrame() {
  if (!isTimerRunning) return;
  // Listeners hear the value before it is clamped, so with 0.01 s left a frame of 0.02 s sends
  // -0.01.
  currentTime -= time::delta();
  OnTimerUpdated(currentTime);
  if (currentTime > 0) return;
  // Cleared before OnTimerEnded is raised, so that a listener can start the timer again without
  // being overruled here.
  isTimerRunning = false;
  currentTime = 0;
  OnTimerEnded();
}

void RewardManager::onCreate() {
  if (Instance) return object().destroy();
  Instance = this;
}

void RewardManager::CallRewardedAd(scene::Action reward, std::string placement) {
  startRoutine(requestVideo(std::move(reward), std::move(placement)));
}

// Takes both arguments by value, because the coroutine goes on after its caller has returned.
scene::Routine RewardManager::requestVideo(scene::Action reward, std::string placement) {
  LoadingAd->setActive(true);
  co_await seconds(0.2f);
  GetReward_Popup->setActive(false);
  WatchVideo::WatchRewardedVideo(placement, reward, action([this] {
                                   GameManager::Instance->FX_ErrorReward();
                                   VideoNotAvailable_Popup->setActive(true);
                                 }));
  // A video that is closed early calls nobody back, so the mark follows the gate itself.
  while (WatchVideo::isShowing()) co_await nextFrame();
  LoadingAd->setActive(false);
}

void RewardManager::SetDetail(const std::string& statment, const ui::Sprite& icon) {
  popuptxt->setText(statment);
  ItemIcon->setSprite(icon);
}

void RewardManager::Subscribe() {
  if (!TimerManager::Instance) return;
  // Keeps repeated calls from registering the same handlers twice.
  unSubscribe();
  TimerManager::Instance->OnTimerUpdated.add(*this, &RewardManager::showCountdown);
  TimerManager::Instance->OnTimerEnded.add(*this, &RewardManager::logCountdownEnd);
}

void RewardManager::unSubscribe() {
  if (!TimerManager::Instance) return;
  TimerManager::Instance->OnTimerUpdated.remove(*this, &RewardManager::showCountdown);
  TimerManager::Instance->OnTimerEnded.remove(*this, &RewardManager::logCountdownEnd);
}

void RewardManager::showCountdown(float remaining) {
  // Rounds down, so 2.7 shows 2, while 0.9 or 4.2 shows the text without a number.
  const int whole = int(std::floor(remaining));
  TimerTxt->setText(whole >= 1 && whole <= 3 ? fmt::format("Showing Ad In {}", whole) : "Showing Ad");
}

}  // namespace brindlemoor
