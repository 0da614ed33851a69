/*
 * Follows a level from start to result: winning, losing, skipping, pausing, the intro, required
 * items and the weather. The tests report an outcome to the level driver, let the delay and the
 * interstitial pass, and then check the result box, the coins and the frontier, which is the
 * furthest level open in a mode. Levels are counted from 0 here, so 19 is the last of twenty. The
 * delays matter, since several tests look just before and just after the moment a box appears.
 */
#include "economy/coins/score_manager.h"
#include "flow/level/trigger_script.h"
#include "flow/player_data.h"
#include "platform/render/environment.h"
#include "platform/store/store.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelDriver : public LevelTest {
 protected:
  // The success box opens between 3.9 and 4.1 seconds after the report, so this stops just past
  // it.
  void win() {
    reportSuccess();
    run(4.1f);
  }
  /// Closes the interstitial that follows a result.
  void passAdvert() {
    // No advert within two seconds is accepted, so this can be called whether or not one is due.
    if (runUntil([this] { return isAdShowing(); }, 2)) closeAd();
  }
};

TEST_F(LevelDriver, AWinPaysOnceAndAdvancesOnlyTheFrontier) {
  struct Case {
    // Level 1 is won each time. A frontier of 1 moves on to 2, while one of 7 stays, because
    // replaying an old level opens nothing new.
    int frontier, frontierAfter;
  };
  for (auto [frontier, frontierAfter] : {Case{1, 2}, {7, 7}}) {
    SCOPED_TRACE(frontier);
    restart();
    startLevel(ModeIndex::Family, 1);
    store::set(PlayerData::Levels[0], frontier);
    const int coins = store::get(keys::coins);
    reportSuccess();
    run(3.9f);
    EXPECT_FALSE(driver().SuccessBox->activeSelf());
    run(0.2f);
    // A second completion of the same level, which must not pay again: the total below is 200, not
    // 400.
    driver().LevelCompleted();
    passAdvert();

    // Next is pressed while the coins are still in flight.
    click("No thanks");
    click("Next");
    step();
    EXPECT_EQ(scene::activeName(), scene_names::loading);
    // The coins must already be in the store although the scene has changed before they landed.
    EXPECT_EQ(store::get(keys::coins), coins + 200);
    EXPECT_EQ(store::get(keys::selectedLevel), 2);
    EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), frontierAfter);
    EXPECT_THAT(analyticsEvents(), testing::IsSupersetOf({"FamilyLevelStart1", "FamilyLevelComplete1"}));
  }
}

TEST_F(LevelDriver, TheLastLevelUnlocksTheNextModeOnceAndNeverOffersALevelBeyondIt) {
  usePlainLevel(ModeIndex::Family, 19);
  startLevel(ModeIndex::Family, 19);
  win();
  passAdvert();
  EXPECT_TRUE(PlayerData::IsModeUnlocked(ModeIndex::Farm));
  // The frontier stays at 19, as there is no level 20 to move on to.
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 19);
  click("Next mode");
  EXPECT_EQ(store::get(keys::selectedMode), ModeIndex::Farm);
  EXPECT_EQ(store::get(keys::selectedLevel), 0);

  usePlainLevel(ModeIndex::Free, 0);
  startLevel(ModeIndex::Free, 0);
  driver().LevelCompleted();
  passAdvert();
  click("No thanks");
  run(1);
  EXPECT_TRUE(canClick("Home"));
  // Free mode has no next level, so Home is the way on.
  EXPECT_FALSE(canClick("Next"));
}

TEST_F(LevelDriver, TheRatingComesBeforeTheResultUntilOneIsGiven) {
  usePlainLevel(ModeIndex::Family, 5);
  startLevel(ModeIndex::Family, 5);
  win();
  EXPECT_FALSE(isWon());
  // Putting the rating off shows the result, but the question comes back at the next win.
  click("Later");
  EXPECT_TRUE(isWon());

  restart();
  startLevel(ModeIndex::Family, 5);
  win();
  // Submit stays closed until a star has been chosen.
  EXPECT_FALSE(canClick("Submit"));
  click("Star4");
  click("Submit");
  EXPECT_THAT(machine().openedLinks, Contains(HasSubstr("market://details?id=")));
  click("Done");
  EXPECT_TRUE(isWon());

  restart();
  startLevel(ModeIndex::Family, 5);
  win();
  // Once a rating has been given, a restart doesn't bring the question back and the result follows
  // directly.
  EXPECT_TRUE(isWon());
}

TEST_F(LevelDriver, AFailedLevelCanBeSkippedForAVideoAndARefusedVideoLeavesAWayOn) {
  usePlainLevel(ModeIndex::Family, 0);
  startLevel(ModeIndex::Family, 0);
  driver().ShowFailedBox();
  run(2.9f);
  EXPECT_FALSE(isLost());
  passAdvert();
  click("SkipOffer");
  click("Yes");
  // The refused video leaves the frontier at 0 and the offer open, so Yes can be pressed again
  // below.
  closeAd();
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 0);

  run(3);
  click("Yes");
  watchAd();
  step(3);
  // The watched video both starts level 1 and moves the frontier to it.
  EXPECT_EQ(driver().ID, 1);
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 1);
  EXPECT_THAT(analyticsEvents(), Contains("SkipLevelMainScene_Reward"));
}

TEST_F(LevelDriver, ALevelShowsOnlyTheFirstResultItReaches) {
  usePlainLevel(ModeIndex::Family, 1);
  startLevel(ModeIndex::Family, 1);
  store::set(PlayerData::Levels[0], 1);
  reportSuccess();
  run(2);
  // The failure comes two seconds after the success, while the success box is still pending, and
  // must not replace it.
  driver().ShowFailedBox();
  run(2.1f);
  EXPECT_TRUE(driver().SuccessBox->activeSelf());
  passAdvert();
  run(3);
  EXPECT_FALSE(driver().FailedBox->object().activeSelf());
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 2);

  restart();
  startLevel(ModeIndex::Family, 1);
  const int coins = store::get(keys::coins);
  driver().ShowFailedBox();
  run(1);
  // The reverse order: this success comes one second after the failure and must change nothing.
  reportSuccess();
  run(2.1f);
  passAdvert();
  EXPECT_TRUE(driver().FailedBox->object().activeSelf());
  // As a race's finish calls it, late.
  driver().LevelCompleted();
  run(6);
  // None of the marks of a win may be set, and the checks below find the frontier and the coins
  // unchanged.
  EXPECT_FALSE(driver().IsLevelSucees || driver().isGameFinished || driver().SuccessBox->activeSelf());
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 1);
  EXPECT_EQ(store::get(keys::coins), coins);
  // Two wins came too late, one reported and one called directly, but the message is expected just
  // once.
  EXPECT_EQ(timesLogged("a later win is ignored"), 1);
}

TEST_F(LevelDriver, PauseStopsTimeAfterItsAdBreakAndLeavingNeverTakesTheStopAlong) {
  startLevel(ModeIndex::Family, 1);
  click("Pause");
  // Time still runs right after the click, because the ad break comes before the stop.
  EXPECT_EQ(time::scale(), 1);
  run(1.5f);
  EXPECT_EQ(time::scale(), 0);
  click("Resume");
  EXPECT_EQ(time::scale(), 1);

  // Leaves once before the stop has taken effect and once after it.
  for (const float wait : {0.1f, 2.0f}) {
    SCOPED_TRACE(wait);
    restart();
    startLevel(ModeIndex::Family, 1);
    click("Pause");
    run(wait);
    tap(input::Key::N);
    // Long enough for a stop that was still pending to strike in the next scene, where the scale
    // has to be 1.
    run(2);
    EXPECT_EQ(scene::activeName(), scene_names::levelSelection);
    EXPECT_EQ(time::scale(), 1);
    EXPECT_TRUE(canClick("Family"));
  }
}

TEST_F(LevelDriver, TheIntroIsSkippedOnlyByAWatchedVideo) {
  // Uses openLevel instead of startLevel, as the intro must still be playing.
  openLevel(ModeIndex::Family, 0);
  run(2);
  click("Skip");
  watchAd();
  step(2);
  EXPECT_TRUE(driver().InfoBox->activeSelf());
  EXPECT_EQ(time::scale(), 0);
  EXPECT_THAT(analyticsEvents(), Contains("SkipCutScene_Reward"));

  restart();
  openLevel(ModeIndex::Family, 0);
  takeAdsAway();
  click("Skip");
  EXPECT_TRUE(shows("Video not available"));
  EXPECT_FALSE(driver().InfoBox->activeSelf());
}

TEST_F(LevelDriver, ASavedSelectionOutsideTheGamePlaysTheNearestLevel) {
  startAdServices();
  store::set(PlayerData::Levels[0], 999);
  PlayerData::select(-4, -1);
  scene::load(scene_names::gameplay);
  step(2);
  // Mode -4 and level -1 become the first mode and its first level, and the frontier of 999
  // becomes 19. Each of the three mended values gives one warning.
  EXPECT_TRUE(driver().isLevel(ModeIndex::Family, {0}));
  EXPECT_EQ(PlayerData::CurrentLevelOfMode(0), 19);
  EXPECT_EQ(warnings().size(), 3u);
}

TEST_F(LevelDriver, RequiredItemsAreBoughtOneByOneOrAllForAVideoAndStayOwned) {
  usePlainLevel(ModeIndex::Farm, 18, "requires: [Hammer, Saw]");
  openLevel(ModeIndex::Farm, 18);
  ASSERT_TRUE(runUntil([] { return driver().InfoBox->activeSelf(); }));
  // Leaves exactly 250 coins, enough for the first item and nothing for the second.
  ScoreManager::instance->Subpoint(store::get(keys::coins) - 250);
  click("OK");
  click(*driver().buy_Buttons[0]);
  EXPECT_EQ(store::get(keys::coins), 0);
  click(*driver().buy_Buttons[1]);
  EXPECT_TRUE(shows("Not Enough coins."));
  click("OK");
  EXPECT_FALSE(canClick("Done"));
  click("Get all free");
  // The video is closed early, so the second item is still missing and Done stays shut.
  closeAd();
  run(1);
  EXPECT_FALSE(canClick("Done"));
  click("Get all free");
  watchAd();
  EXPECT_THAT(analyticsEvents(), Contains("ItemRequired_Reward"));
  click("Done");
  EXPECT_EQ(time::scale(), 1);

  restart();
  openLevel(ModeIndex::Farm, 18);
  ASSERT_TRUE(runUntil([] { return driver().InfoBox->activeSelf(); }));
  // After the restart Done is open at once, because the items are saved as owned.
  click("OK");
  click("Done");
}

TEST_F(LevelDriver, FreeModesWeatherGoesRoundAndStaysDim) {
  usePlainLevel(ModeIndex::Free, 0);
  openLevel(ModeIndex::Free, 0);
  struct Case {
    render::MaterialPtr sky;
    float ambient, seconds;
    bool rain;
  };
  // Each row is one phase. The sky is back to sunny after 30 + 30 + 20 + 30 = 110 seconds, but the
  // light stays at 0.3 instead of returning to 1.
  for (const auto& [sky, ambient, seconds, rain] : {Case{driver().SunnyDaySkyBox, 1, 30, false},
                                                    {driver().CloudSkyBox, 0.35f, 30, true},
                                                    {driver().NightSkyBox, 0.25f, 20, false},
                                                    {driver().DanagerSkyBox, 0.3f, 30, false},
                                                    {driver().SunnyDaySkyBox, 0.3f, 1, false}}) {
    const double start = time::now();
    // Looks half a second into the phase, clear of the change itself; the wait below then runs to
    // the end, counted from the same start.
    ASSERT_TRUE(idleUntil([start] { return time::now() > start + 0.5; }));
    EXPECT_EQ(render::environment().skybox, sky);
    EXPECT_EQ(render::environment().ambientIntensity, ambient);
    EXPECT_EQ(driver().RainParticles->activeSelf(), rain);
    ASSERT_TRUE(idleUntil([until = start + seconds] { return time::now() > until; }));
  }
}

}  // namespace
}  // namespace brindlemoor
