/*
 * Runs three coin games around the coin bank. The tapping game pays one coin at each tap and only
 * reports the count when its clock runs out. The arrow game settles over the nearest prize, pays
 * it, then swaps its panels. The timed run pays nothing itself: it compares the saved balance
 * before and after.
 */
#include "economy/minigames/coin_games.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "flow/level/game_manager.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "presentation/clock_text.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

/// Where the finger that has just clicked was lifted; the button's middle when a key did it.
Vec3 clickedPixel(const ui::Button& button) {
  for (const input::Pointer& pointer : input::pointers()) {
    if (pointer.released) return {pointer.position, 0};
  }
  return button.object().position();
}

}  // namespace

void CoinCage::onEnable() {
  popup->setActive(true);
  completePopup->setActive(false);
  popupText->setText("");
  if (!audioSource) audioSource = get<audio::Source>();
  if (fillButton) {
    // This runs at each showing; a second `tap` left in the list would pay two coins for one
    // touch.
    fillButton->listeners.clear();
    fillButton->listeners.add(*this, &CoinCage::tap);
  }
  fillImage->setFillAmount(0);
  isTimerRunning = true;
  currentTime = timeDuration;
  coinCount = 0;
  showTime();
}

void CoinCage::onFrame() {
  if (!isTimerRunning) return;
  // Stops at exactly zero, so the clock shows no negative time.
  currentTime = std::max(currentTime - time::delta(), 0.0f);
  showTime();
  if (currentTime > 0) return;
  isTimerRunning = false;
  fillImage->setFillAmount(0);
  popup->setActive(false);
  completePopup->setActive(true);
  popupText->setText(fmt::format("You Got {} Coins", coinCount));
}

void CoinCage::showTime() {
  if (timerText) timerText->setText(clockText(currentTime));
}

void CoinCage::tap() {
  scene::Object& effect = scene::instantiate(tapEffect, &fillButton->object());
  effect.setPosition(clickedPixel(*fillButton));
  tween::move(*this, effect, coinTarget->position(), 0.5f).ease(tween::Ease::Linear).onComplete([&effect] {
    effect.destroy();
  });
  fillImage->setFillAmount(fillImage->fillAmount() + fillAmountPerClick);
  ++coinCount;
  // Paid tap by tap, so the coins are in the balance even if the showing is cut short. `coinCount`
  // serves just the closing message.
  ScoreManager::instance->AddPointWithOutAnimat(1);
  playIfSoundOn(audioSource, click);
}

void CoinX::onEnable() {
  stopButton->listeners.remove(*this, &CoinX::StopSpinning);
  stopButton->listeners.add(*this, &CoinX::StopSpinning);
  StartSpinning();
}

void CoinX::StartSpinning() {
  if (std::exchange(isSpinning, true)) return;
  arrow->setLocalPosition(placeOver(rewardSegments.at(0)));
  spinningTween.kill();
  // Takes one second from the first prize to the last, then goes back the same way, until `halt`
  // kills it.
  spinningTween = tween::moveLocal(*this, *arrow, placeOver(rewardSegments.back()), 1)
                      .ease(tween::Ease::Linear)
                      .loops(tween::forever, tween::Loop::Yoyo);
}

void CoinX::StopSpinning() {
  GameManager& driver = *GameManager::Instance;
  driver.FX_ButtonClick();
  // With `Multiply` the arrow goes on sweeping after the press, as `isSpinning` stays set until
  // `halt` is called.
  if (!Multiply || !isSpinning) return halt();
  WatchVideo::WatchRewardedVideo("Spin_Reward", action(&CoinX::halt),
                                 driver.action(&GameManager::ShowVideoNotAvailable));
}

void CoinX::halt() {
  if (!std::exchange(isSpinning, false)) return;
  spinningTween.kill();
  // Measured to the same raised places that the arrow moves between, so the offset cancels out.
  // With prizes at 0, 100 and 200 along the bar and the arrow at 130, the distances are 130, 30
  // and 70, and index 1 wins. `rewardValues` must be in the same order as the segments.
  const auto nearest = std::ranges::min_element(rewardSegments, {}, [this](const Ref<scene::Object>& segment) {
    return glm::distance(arrow->localPosition(), placeOver(segment));
  });
  tween::moveLocal(*this, *arrow, placeOver(*nearest), 0.2f)
      .onComplete([this, index = nearest - rewardSegments.begin()] {
        // Set before `payout` reads it: a value of 2 pays 2, or 2 * 500 = 1000 with `Multiply`.
        // The popup calls `payout` again and so names the same sum.
        rewardAmount = rewardValues.at(index);
        ScoreManager::instance->AddPoints(payout());
        after(0.2f, &CoinX::popup);
      });
}

void CoinX::popup() {
  CompletePopup->setActive(true);
  CoinXPanel->setActive(false);
  Popup_txt->setText(fmt::format("You Got {} Coins", payout()));
}

void CoinVault::onFirstFrame() {
  defaultTextColor = TimerText->color();
  Timer->object().setActive(true);
  StartVaultTimer();
}

void CoinVault::StartVaultTimer() {
  if (std::exchange(isTimerRunning, true)) return;
  currentTime = float(totalTime);
  coinsBefore = store::get(keys::coins);
  TimerText->setColor(defaultTextColor);
  TimerText->object().setLocalScale(Vec3(1));
  scene::setActive({DisableObject}, true);
  scene::setActive({EnableObject, popupPanel}, false);
  GameManager::Instance->showMiniMap(false);
  startRoutine(countDown());
}

scene::Routine CoinVault::countDown() {
  // Starting at 4 makes 3 the first whole second that `showTime` marks.
  for (lastSeconds = 4; currentTime > 0;) {
    currentTime = std::max(currentTime - time::delta(), 0.0f);
    showTime();
    co_await nextFrame();
  }
  // With a `totalTime` of 0 the loop never runs, and this alone shows the zero.
  showTime();
  co_await report();
}

void CoinVault::showTime() {
  Timer->setFillAmount(totalTime > 0 ? currentTime / float(totalTime) : 0);
  TimerText->setText(clockText(currentTime));
  // Rounded up, so 2.4 s still counts as 3. The text turns red and jumps once each at 3, 2, 1 and
  // 0, not in every frame.
  const int whole = int(std::ceil(currentTime));
  if (whole >= lastSeconds) return;
  lastSeconds = whole;
  TimerText->setColor(colors::red);
  tween::killAll(TimerText->object());
  tween::punchScale(*this, TimerText->object(), Vec3(0.3f), 0.4f, 6, 0.8f);
}

scene::Routine CoinVault::report() {
  isTimerRunning = false;
  scene::setActive({CoinVatsObjects, Timer->object(), DisableObject}, false);
  scene::setActive({EnableObject, popupPanel}, true);
  // Anything that changes the saved balance during the run counts, so spending can make this
  // negative, which gets the same message as zero. The 64 bits keep the subtraction from
  // overflowing.
  const std::int64_t gained = std::int64_t(store::get(keys::coins)) - coinsBefore;
  popupText->setText(gained <= 0 ? "No coins you picked!" : fmt::format("You collected {} coins!", gained));
  co_await seconds(3);
  popupPanel->setActive(false);
  scene::setActive({EnableObject}, true);
  GameManager::Instance->showMiniMap(true);
  object().setActive(false);
}

}  // namespace brindlemoor
