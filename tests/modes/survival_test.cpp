/*
 * Runs the hunger and thirst rules in a started game and reads them off the screen, the controls
 * and the meters. The Survival fixture opens free mode, and its tests write straight to the
 * singleton's meters, then let frames pass to see warnings, popups and refills. One test builds
 * the separate hunger and thirst managers by hand, and the last one plays for twenty-five
 * simulated minutes.
 */
#include "modes/fight/quest_game.h"
#include "modes/survival/single_meters.h"
#include "modes/survival/survival_manager.h"
#include "support/level_test.h"
#include "world/player/controls.h"
#include "world/tasks/eating.h"

namespace brindlemoor {
namespace {

using testing::Contains;

class Survival : public LevelTest {
 protected:
  Survival() { startLevel(ModeIndex::Free, 0); }
  static SurvivalManager& meters() { return *SurvivalManager::Instance; }
  static bool hasControls() { return Controls::Instance->Playercontrols; }
};

TEST_F(Survival, MetersDrainWarnAndTakeTheControlsUntilEitherIsRefilled) {
  const float before = meters().currentHunger;
  // Twelve seconds cost one point, which is five a minute and a full hundred in twenty minutes.
  run(12);
  EXPECT_NEAR(meters().currentHunger, before - 1, 0.02f);

  meters().currentThirst = 15;
  run(0.6f);
  EXPECT_TRUE(shows("You're very thirsty! Drink something soon."));
  EXPECT_FALSE(shows("You're very hungry!"));

  meters().currentHunger = 0;
  run(0.5f);
  EXPECT_TRUE(shows("Watch the video to refill your hunger."));
  click("Later");
  run(1);
  EXPECT_FALSE(shows("Watch the video") || hasControls());

  // Both meters are empty now, yet refilling hunger alone gives the controls back. The refill
  // climbs over time: of the 50 points asked for, about 30 are in after one second.
  meters().currentThirst = 0;
  step();
  meters().RefillHunger(50, false);
  run(1);
  EXPECT_NEAR(meters().currentHunger, 30, 1);
  EXPECT_TRUE(hasControls());
  run(1.5f);
  EXPECT_FALSE(shows("You're very hungry!") || shows("refilled"));
}

TEST_F(Survival, TheVideoFillsBothMetersAndWithoutOneNothingChanges) {
  meters().currentHunger = 40;
  meters().currentThirst = 0;
  click("Refill");
  watchAd();
  run(2.6f);
  EXPECT_GT(std::min(meters().currentHunger, meters().currentThirst), 99);
  EXPECT_TRUE(shows("Your thirst and hunger have been refilled!") && hasControls());
  EXPECT_THAT(analyticsEvents(), Contains("RefillHungerThrust_Reward"));
  run(2.5f);
  EXPECT_FALSE(shows("refilled"));

  takeAdsAway();
  meters().currentThirst = 0;
  click("Refill");
  run(1);
  EXPECT_TRUE(shows("Video not available."));
  EXPECT_EQ(meters().currentThirst, 0);
}

TEST_F(Survival, GrassAndWaterGiveHalfAMeterAgainAndAgain) {
  for (float* meter : {&meters().currentHunger, &meters().currentThirst}) {
    *meter = 20;
    // Draining cannot lift a meter, so going from 20 past 30 means that a meal or a drink has
    // begun to count.
    ASSERT_TRUE(playUntil([meter] { return *meter > 30; }, 60));
    run(2);
    // 20 plus half a meter is 70, less what has drained meanwhile.
    EXPECT_NEAR(*meter, 69, 1.5f);

    const auto points = scene::findAll<EatObject>();
    // Looked up before the wait, because taskStarted is false again by the end.
    const Ref<EatObject> used = *std::ranges::find_if(points, [](const auto& each) { return each->taskStarted; });
    run(8);
    EXPECT_FALSE(canClick("Action"));
    run(2.5f);
    click("Action");
    run(13);
    // 69 plus 50 would be 119, so the meter stops at its top of 100 and has drained a little
    // since.
    EXPECT_GT(*meter, 98);
    EXPECT_FALSE(used->taskStarted || driver().IsLevelSucees);
  }
}

TEST_F(Survival, TheSingleMetersWarnBesideEachOtherAndTheThirstVideoFillsBoth) {
  const auto addPanel = [](Ref<scene::Object>& panel, Ref<ui::Text>& text) {
    panel = scene::create("panel");
    text = panel->add<ui::Text>();
  };
  auto& thirst = make<ThirstManager>([&](ThirstManager& made) {
    addPanel(made.hungerWarningPanel, made.hungerWarningText);
    addPanel(made.refillMessagePanel, made.refillMessageText);
    addPanel(made.thirstDepletedPopup, made.popupMessageText);
    made.playerControls = Controls::Instance->object();
  });
  step();
  thirst.currentThirst = 14.9f;
  step();
  // 14.9 is low enough to warn, but the panel stays hidden until a HungerManager exists too.
  EXPECT_FALSE(thirst.hungerWarningPanel->activeSelf());
  auto& hunger = make<HungerManager>();
  step();
  EXPECT_EQ(thirst.hungerWarningText->text(), "You're very thirsty! Eat and drink something soon.");

  thirst.currentThirst = hunger.currentHunger = 0;
  step();
  EXPECT_TRUE(thirst.thirstDepletedPopup->activeSelf() && !hasControls());
  thirst.RefillThirst(60);
  run(0.2f);
  thirst.OnWatchVideoButton();
  watchAd();
  run(1.9f);
  // RefillThirst was called at least 0.2 + 1.9 = 2.1 seconds ago, while the video's own refill
  // shows its notice within the next 0.4.
  EXPECT_FALSE(thirst.refillMessagePanel->activeSelf()) << "the first refill was stopped before its notice";
  run(0.4f);
  EXPECT_GT(std::min(thirst.currentThirst, hunger.currentHunger), 99);
  EXPECT_TRUE(thirst.refillMessagePanel->activeSelf() && hasControls());
  EXPECT_FALSE(thirst.hungerWarningPanel->activeSelf() || thirst.thirstDepletedPopup->activeSelf());

  hunger.currentHunger = 10;
  hunger.OnWatchVideoButton();
  watchAd();
  run(2.1f);
  EXPECT_GT(hunger.currentHunger, 99);
  EXPECT_THAT(analyticsEvents(), testing::IsSupersetOf({"RefillThirst_Reward", "RefillHunger_Reward"}));
}

using FreeMode = LevelTest;

TEST_F(FreeMode, IsLivedInForTwentyFiveMinutesByEatingDrinkingAndFighting) {
  // Twenty-five minutes at 30 frames a second are 45,000 steps.
  frameSeconds = 1 / 30.0f;
  startLevel(ModeIndex::Free, 0);
  const SurvivalManager& meters = *SurvivalManager::Instance;
  const QuestGame& quest = *driver().get<QuestGame>();
  const int enemiesAtStart = quest.value;
  // Without a meal, each meter is empty after twenty minutes.
  EXPECT_FALSE(playUntil([&] { return isLost() || meters.currentHunger <= 0 || meters.currentThirst <= 0; }, 25 * 60));
  // The quest's value counts down as enemies fall, so the difference is the number beaten.
  EXPECT_GE(enemiesAtStart - quest.value, 5);
}

}  // namespace
}  // namespace brindlemoor
