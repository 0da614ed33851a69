/*
 * Waits when its scene starts, then shows either the reward ladder or the menu, depending on
 * whether the saved due day has come. The ladder enables a single button, whose click pays that
 * step and saves the next due day, the year and the next step. The panel that follows leads back
 * to the menu, directly or through a video that pays the same coins again. Collecting uses the day
 * and year read when the offer was made, so that routine has to run first.
 */
#include "economy/offers/daily_reward.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "economy/offers/menu_offers.h"
#include "economy/store/outfit_keys.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

constexpr const char* dueDayKey = "NextDay";
/// The year of the last collection.
constexpr const char* yearKey = "NextDayYear";

}  // namespace

scene::Routine DailyReward::offerIfDue() {
  co_await seconds(_WaitBeforeActivating);
  // Collecting the seventh step saves 7, which with seven buttons is out of range, so the ladder
  // starts again at 0.
  if (const int step = store::get(stepKey); step < 0 || step >= std::ssize(dayRewardButton)) store::set(stepKey, 0);
  const device::Date date = device::today();
  // On a first run today becomes the due day, so the first reward is offered at once.
  if (!store::has(dueDayKey)) store::set(dueDayKey, date.dayOfYear);
  NextDay = store::get(dueDayKey);
  Today = date.dayOfYear;
  thisYear = date.year;
  isDue() ? showLadder() : MenuPanel->object().setActive(true);
}

bool DailyReward::isDue() const {
  // Without a year, a day beyond tomorrow can only have been set in an earlier one.
  if (!store::has(yearKey)) return NextDay != Today + 1;
  // The year matters at its turn: a collection on day 365 saves day 366 of that year, and day 1 of
  // the next year still counts as later.
  return device::Date{thisYear, Today} >= device::Date{store::get(yearKey), NextDay};
}

void DailyReward::showLadder() {
  scene::setActive({RewardsPanel->object(), BlackPanel->object()}, true);
  MenuPanel->object().setActive(false);
  for (const Ref<ui::Button>& button : dayRewardButton) button->setInteractable(false);
  const int step = store::get(stepKey);
  ui::Button& due = *dayRewardButton.at(step);
  // A listener left from an earlier showing would collect a second time on the same click.
  due.listeners.clear();
  due.listeners.add(*this, [this, step] { CollectReward(step); });
  due.setInteractable(true);
}

void DailyReward::CollectReward(int dayToGet) {
  if (dayToGet >= 0 && dayToGet < std::ssize(coinsOfStep)) {
    TodayReward = coinsOfStep[dayToGet];
    ScoreManager::instance->AddPoints(TodayReward);
    RewardText->setText(fmt::format("You have got {} coins.", TodayReward));
  } else if (dayToGet == std::ssize(coinsOfStep)) {
    store::set(coatKey(giftCoat), 1);
    // This step pays no coins, so there is nothing to pay twice.
    X_Reward->object().setActive(false);
    RewardText->setText("You have got New Horse.");
  }
  ButtonClickSound();
  store::set(dueDayKey, Today + 1);
  store::set(yearKey, thisYear);
  store::set(stepKey, store::get(stepKey) + 1);
  RewardCollectedPanel->object().setActive(true);
  RewardsPanel->object().setActive(false);
}

void DailyReward::XDailyReward() {
  const auto payAgain = [this] {
    AdsWatch::Instance->ShowPopup("Your daily reward has been doubled.");
    ScoreManager::instance->AddPoints(TodayReward);
    okayButton();
  };
  WatchVideo::WatchRewardedVideo("2xDailyReward_Reward", action(payAgain),
                                 action([] { AdsWatch::Instance->VideoNotAvailable(); }));
  X_Reward->setInteractable(false);
}

void DailyReward::okayButton() {
  scene::setActive({BlackPanel->object(), RewardCollectedPanel->object()}, false);
  MenuPanel->object().setActive(true);
}

void DailyReward::ButtonClickSound() { playIfSoundOn(get<audio::Source>(), ButonClick, 0.5f); }

}  // namespace brindlemoor
