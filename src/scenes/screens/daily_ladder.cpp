/*
 * Builds the daily reward ladder, its backdrop and the panel that confirms a collected prize, and
 * hands them to a DailyReward component that receives the clicks on the confirming panel. The step
 * saved under DailyReward::stepKey is the shared state: the tiles and the prize picture read it
 * when they are shown, not when they are built. A step that changes while the ladder is open
 * therefore shows up the next time it opens.
 */
#include "art/sound/sounds.h"
#include "economy/offers/daily_reward.h"
#include "platform/audio/source.h"
#include "platform/store/store.h"
#include "scenes/screens/offer_panels.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

// Steps below this number pay coins, and the step equal to it is the horse, so the ladder has one
// tile more than this.
constexpr int coinSteps = int(DailyReward::coinsOfStep.size());

// Integer division makes the heap grow at every second step: steps 0 and 1 use heap 1, steps 2 and
// 3 use heap 2.
Sprite prizeOf(int step) { return step < coinSteps ? coinHeapSprite(1 + step / 2) : Sprite::emoji("🐎"); }

/// Collected days are ticked, and the one that is due is green and breathes.
ui::Button& addDay(Node ladder, int step) {
  const bool isGift = step == coinSteps;
  // Coin tiles fill three columns and two rows: step 4 lands in column 1 of the lower row, at x =
  // -484 + 296 = -188. There is room for six, as a step 6 would cover step 3.
  const Place place =
      isGift ? at(450, -14).sized(340, 544) : at(-484 + 296 * float(step % 3), step < 3 ? 128 : -156).sized(272, 260);
  const std::string name = fmt::format("Day {}", step + 1);
  ui::Button& day = addSpriteButton(ladder, name, {}, place);
  day.greysOut = false;
  addLabel(day, name, top(0, 42).sized(220, 56), 42);
  if (isGift) spin(addImage(day, "Rays", raysSprite(), at(0, 10).sized(330)));
  addImage(day, "Prize", prizeOf(step), at(0, 6).sized(isGift ? 210 : 112));
  addLabel(day, isGift ? "New Horse" : std::to_string(DailyReward::coinsOfStep[step]), bottom(0, 50).sized(260, 60),
           46);
  ui::Image& tick = addImage(day, "Tick", tickSprite(), topRight(22, 22));
  ScaleAnimation& breath = pulse(day);
  breath.setEnabled(false);
  // With 2 saved, steps 0 and 1 are grey and ticked, step 2 is green, and later ones are blue, or
  // purple for the gift.
  whenShown(day.object(), [&day, &tick, &breath, step, isGift] {
    const int due = store::get(DailyReward::stepKey);
    const Tone& waiting = isGift ? tone::purple : tone::blue;
    day.get<ui::Image>()->setSprite(buttonSprite(step < due ? tone::stone : step == due ? tone::green : waiting));
    tick.object().setActive(step < due);
    breath.setEnabled(step == due);
  });
  return day;
}

void addCollectedPanel(Node popups, DailyReward& daily) {
  ui::Image& panel = hidden(addPanel(popups, "RewardCollected", at(0, -30).sized(900, 680)));
  popIn(panel);
  addTitle(panel, "Well done!", top(0, 6), tone::green);
  ui::Image& rays = addImage(panel, "Rays", raysSprite(), at(0, 100).sized(400));
  rays.setColor(palette::gold);
  spin(rays);
  ui::Image& prize = addImage(panel, "Prize", {}, at(0, 100).sized(200));
  // Counts on the saved step having moved on before this panel is shown: after the first day it is
  // 1, and the prize is that of step 0.
  whenShown(prize.object(), [&prize] { prize.setSprite(prizeOf(store::get(DailyReward::stepKey) - 1)); });
  daily.RewardCollectedPanel = panel;
  daily.RewardText = addText(panel, "", at(0, -85).sized(780, 80), 56);

  // OK moves to the middle when there is nothing to double.
  scene::Object& buttons = addGroup(panel, "Buttons", bottom(0, 120));
  // The grid places the buttons, which is why they are given no position. Two cells and the gap
  // take 770 of the panel's 900.
  auto& row = buttons.add<ui::GridLayout>();
  row.cellSize = {370, 124};
  row.spacing = {30, 0};
  row.columns = 2;
  daily.X_Reward =
      onClick(addButton(buttons, videoSprite(), "Double", at(), tone::amber), daily, &DailyReward::XDailyReward);
  ui::Button& ok = onClick(addButton(buttons, "OK", at()), daily, &DailyReward::okayButton);
  onClick(ok, daily, &DailyReward::ButtonClickSound);
}

}  // namespace

DailyReward& addDailyLadder(Node popups, ui::Image& menuPanel) {
  // The component has an object of its own, so hiding the panels does not switch it off.
  scene::Object& holder = scene::create("DailyReward");
  holder.add<audio::Source>();
  auto& daily = holder.add<DailyReward>();
  daily._WaitBeforeActivating = 0.2f;
  daily.ButonClick = art::sound(art::Sound::Click);
  daily.MenuPanel = menuPanel;
  daily.BlackPanel = hidden(addBackdrop(popups, "DailyBackdrop", 0.45f));
  fadeIn(*daily.BlackPanel);

  ui::Image& ladder = hidden(addPanel(popups, "DailyLadder", at(0, -50).sized(1360, 790)));
  popIn(ladder);
  addTitle(ladder, "Daily Reward");
  addText(ladder, "Tap today's gift, and come back tomorrow for more!", bottom(0, 68).sized(1100, 50), 38);
  daily.RewardsPanel = ladder;
  // Runs up to and including the gift, and pushes in order, so an index in dayRewardButton equals
  // its step.
  for (int step = 0; step <= coinSteps; ++step) daily.dayRewardButton.push_back(addDay(ladder, step));
  addCollectedPanel(popups, daily);
  return daily;
}

}  // namespace brindlemoor::scenes
