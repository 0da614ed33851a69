
/*
 * Walks through the screens outside the levels: splash, main menu, stable, both level selections
 * and the loading screen. The tests press buttons by their labels and check which scene is active,
 * what can be clicked and what has been saved. open keeps the saved state, on which the checks for
 * hints and switches rely, while openAfresh starts from the values given to it.
 */
#include "ads/store_links.h"
#include "flow/menus/loading_screens.h"
#include "flow/menus/second_level_grid.h"
#include "platform/adverts/overlay.h"
#include "platform/ui/ui.h"
#include "presentation/music.h"
#include "support/screen_test.h"

namespace brindlemoor {
namespace {

using namespace scene_names;
using testing::ElementsAre;

class Menus : public ScreenTest {
 protected:
  // Asks about one point near a corner, {20, 20}, which the rectangular advert covers when it is
  // up.
  bool isRectangleUp() const { return scene::service<adverts::Overlay>().isUnderBanner({20, 20}); }
};

TEST_F(Menus, TheRoadLeadsFromTheSplashIntoALevelAndItsHintsShowOnce) {
  scene::load(splash);
  ASSERT_TRUE(runUntil([this] { return isAdShowing(); }));
  EXPECT_NEAR(time::now(), 2, 0.1) << "The app-open ad comes at four fifths of the bar";
  closeAd();
  ASSERT_TRUE(reaches(mainMenu));
  EXPECT_NEAR(time::now(), 2.5, 0.1);
  // The daily reward lies over the main menu and has to be taken before Play can be used.
  press({"Day 1", "OK"});

  const std::pair<const char*, const char*> steps[] = {{"Your horse is waiting", "Play"},
                                                       {"Dress up", "Play"},
                                                       {"Your story begins", "Family"},
                                                       {"Each level", "Level 1"}};
  // The second pass repeats the whole road with the saved state kept, so none of the hints may
  // appear again.
  for (const bool firstTime : {true, false}) {
    if (!firstTime) open(mainMenu);
    for (const auto& [hint, button] : steps) {
      EXPECT_EQ(shows(hint), firstTime) << hint;
      EXPECT_FALSE(isRectangleUp()) << hint;
      press({button});
    }
    EXPECT_EQ(scene::activeName(), loading);
    // The advert belongs to the loading screen: it is absent on the screens before and must be
    // gone when the level opens.
    EXPECT_TRUE(isRectangleUp());
    ASSERT_TRUE(reaches(gameplay));
    EXPECT_FALSE(isRectangleUp());
  }
}

TEST_F(Menus, EveryBackButtonLeadsBackAlsoWhenTimeWasStopped) {
  openAfresh(mainMenu);
  // As if a paused level had been left with time stopped; the buttons must work all the same.
  time::setScale(0);
  scene::load(levelSelection);
  run(1);
  press({"Family", "Back", "Back"});
  EXPECT_EQ(scene::activeName(), playerStore);
  press({"Back", "Stable"});
  EXPECT_EQ(scene::activeName(), skinStore);
  press({"Back"});
  EXPECT_TRUE(canClick("Settings"));
  // Coming back to the main menu must not leave a second music object behind.
  EXPECT_EQ(scene::findAll<MusicOn>().size(), 1u);
}

TEST_F(Menus, EscapeAsksBeforeQuittingButNotOverTheSettingsOrTheDailyReward) {
  const auto escapeAsks = [this] {
    tap(input::Key::Escape);
    run(0.5f);
    return shows("want to quit");
  };
  open(mainMenu);
  // Escape is tried before each button is pressed, so both steps of the daily reward are covered.
  for (const char* button : {"Day 1", "OK"}) {
    EXPECT_FALSE(escapeAsks()) << button;
    press({button});
  }
  press({"Settings"});
  EXPECT_FALSE(escapeAsks());
  press({"Done"});
  EXPECT_TRUE(escapeAsks());
  EXPECT_TRUE(isRectangleUp());
  press({"No"});
  EXPECT_FALSE(isRectangleUp());
  EXPECT_FALSE(application->hasQuit());
  press({"Exit", "Yes"});
  EXPECT_TRUE(application->hasQuit());
}

TEST_F(Menus, TheLinksOpenAndTheSwitchesLast) {
  openAfresh(mainMenu);
  press({"Rate", "More", "Privacy", "Share", "Settings", "Music", "Sound"});
  // Checks the order too. Share isn't among the links, as it goes through the machine's own
  // sharing.
  EXPECT_THAT(machine().openedLinks,
              ElementsAre(store_links::gamePage(), store_links::publisherSearch(), store_links::privacyPage()));
  EXPECT_EQ(machine().shares.size(), 1u);
  click("Privacy options");
  EXPECT_TRUE(runUntil([this] { return isAdShowing(); }, 2));

  // Cleared before the menu opens again, so that any music or click sound played after the
  // switches were turned off would be caught.
  played.clear();
  open(mainMenu);
  press({"Store", "Next", "Close"});
  EXPECT_TRUE(played.empty());
}

TEST_F(Menus, ResetAsksFirstAndThenErasesTheCoinsInFlightToo) {
  openAfresh(mainMenu, {{keys::coins, 700}, {"FarmMode", 1}, {keys::firstPlay, 1}});
  press({"Settings", "Reset", "No"});
  EXPECT_EQ(coins(), 700);
  press({"Done"});
  click("Free Coins");
  watchAd();
  // The waits add up to two seconds, during which the thousand coins from the video haven't
  // reached the store. Reset has to cancel them, or they would land on the erased save.
  for (const auto& [seconds, button] : {std::pair(0.3f, "OK"), {0.0f, "Settings"}, {1.4f, "Reset"}, {0.3f, "Yes"}}) {
    run(seconds);
    EXPECT_EQ(store::get(keys::coins), 700) << "The thousand must still be in flight";
    click(button);
  }
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(store::has("FarmMode"));
  // The daily reward and the hint are back as on a first start, and the 200 coins come from the
  // reward alone.
  press({"Day 1", "OK"});
  EXPECT_TRUE(shows("Your horse is waiting"));
  EXPECT_EQ(coins(), 200);
}

TEST_F(Menus, TheGridOpensTheLevelsUpToTheFrontierAndOneMoreForAVideo) {
  struct Case {
    const char *mode, *frontierKey;
    // The frontier counts from 0, so a saved 7 opens levels 1 to 8, and a video one more: 9. A
    // saved -4 counts as 0 and gives 2, and 99 stops at the 15 levels that Race has.
    int saved, withinReach, levels;
  };
  for (const auto& [mode, frontierKey, saved, withinReach, levels] : {Case{"Family", "FamilyModeLevels", 0, 2, 20},
                                                                      {"Family", "FamilyModeLevels", -4, 2, 20},
                                                                      {"Farm", "FarmModeLevels", 7, 9, 20},
                                                                      {"Race", "RaceModeLevels", 99, 15, 15}}) {
    SCOPED_TRACE(saved);
    openAfresh(levelSelection, {{"FarmMode", 1}, {"RaceMode", 1}, {"FreeMode", 2}, {frontierKey, saved}});
    // A value of 2 keeps Free mode closed, while 1 opens it, as the end of the test shows.
    EXPECT_FALSE(canClick("Free"));
    // Opens the Family grid first, so the count below also shows that its tiles don't remain in
    // the next mode's grid.
    press({"Family", "Back", mode});
    EXPECT_EQ(scene::find<ui::GridLayout>()->object().childCount(), levels + 1) << "The tiles and their template";
    // Runs to 20 for Race as well, where levels 16 to 20 must not exist.
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(canClick(fmt::format("Level {}", level)), level <= withinReach);
  }
  press({"Level 15"});
  EXPECT_EQ(scene::activeName(), loading);
  EXPECT_EQ(store::get(keys::selectedMode), ModeIndex::Race);
  EXPECT_EQ(store::get(keys::selectedLevel), 14);

  open(levelSelection, {{"FreeMode", 1}});
  click("Free");
  EXPECT_EQ(scene::activeName(), loading) << "Free mode has no ad break";
  EXPECT_EQ(store::get(keys::selectedMode), ModeIndex::Free);
  EXPECT_EQ(store::get(keys::selectedLevel), 0);
}

TEST_F(Menus, TheSecondSelectionKeepsToItsOwnKeys) {
  openAfresh(secondLevelSelection,
             {{"RaceMode", 1}, {"SavedLevel_M4", 2}, {"SavedLevel_M1", 19}, {keys::selectedLevel, 1}});
  EXPECT_FALSE(canClick("Farm"));
  press({"Family"});
  EXPECT_TRUE(canClick("Level 20")) << "It scrolls to the frontier";
  EXPECT_FALSE(canClick("Skip"));
  press({"Back", "Race", "Level 5"});
  // Level 5 lies beyond the saved frontier of 2, so the press leads nowhere, while Level 3 is the
  // frontier itself.
  EXPECT_EQ(scene::activeName(), secondLevelSelection);
  press({"Level 3"});
  EXPECT_EQ(scene::activeName(), loading);
  EXPECT_EQ(store::get("Saved_Mode"), 3);
  EXPECT_EQ(store::get("M4"), 2);
  // The first selection's key keeps the 1 it started with.
  EXPECT_EQ(store::get(keys::selectedLevel), 1);

  // This flag opens the farm levels directly and is set back to 0 once used.
  open(secondLevelSelection, {{"FarmingModeClick", 1}});
  press({"Level 1"});
  EXPECT_TRUE(store::has("M2"));
  EXPECT_EQ(store::get("FarmingModeClick"), 0);

  auto& progress = make<CLProgress>();
  progress.UpdateLevel("a", 4);
  progress.UpdateLevel("b", 1);
  // A finished level is saved as the next one: 1 becomes 2 under its own key. The shared key keeps
  // the highest value, so the 5 from the first call survives.
  EXPECT_EQ(store::get("b"), 2);
  EXPECT_EQ(store::get("SavedLevel"), 5);
}

TEST_F(Menus, ThePreloadedSceneStaysAwayUntilItIsActivated) {
  for (const char* name : {"first", gameplay}) {
    // Both scenes bring a preloader of their own. The name is captured by value, because the loop
    // variable is gone when the scene is built.
    application->world.registerScene(name, [name] { scene::create(name).add<ScenePreloader>(); });
  }
  scene::load("first");
  run(1);
  EXPECT_FALSE(scene::isLoaded(gameplay));
  ScenePreloader::Instance->ActivateAndUnload(gameplay, "first");
  run(1);
  EXPECT_TRUE(scene::isLoaded(gameplay));
  EXPECT_FALSE(scene::isLoaded("first"));
  // One of the two preloaders has to give way, and the one left must know which scene is current.
  EXPECT_EQ(scene::findAll<ScenePreloader>().size(), 1u);
  EXPECT_EQ(ScenePreloader::Instance->currentSceneName, gameplay);

  // Repeating a finished activation, or unloading a scene that is gone, only warns. The exact list
  // also shows that the first activation gave no warning.
  ScenePreloader::Instance->ActivateAndUnload(gameplay, "first");
  ScenePreloader::Instance->UnloadPreloadedScene("first");
  EXPECT_THAT(warnings(), ElementsAre("Preloaded scene is not ready or already active.", "Scene first is not loaded."));
}

}  // namespace
}  // namespace brindlemoor
