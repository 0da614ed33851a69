/*
 * Plays the menus as a player would, pressing buttons by their labels, and checks what videos and
 * daily rewards leave in the store. A table drives one test through the video offers: refused or
 * missing videos grant nothing, then a watched one grants the listed values. The remaining tests
 * cover how watched videos add up and how the seven-day ladder reads dates. Whether a test opens a
 * screen afresh or on the existing save matters, since the ladder's visits build on each other.
 */
#include "platform/consent/local_provider.h"
#include "scenes/economy.h"
#include "support/screen_test.h"

namespace brindlemoor {
namespace {

using namespace scene_names;
using testing::ElementsAre;

// One video offer and the way to it. The granted keys must read 0 in the save the case starts
// from, and they name what is checked, which needn't be all that the video gives.
struct VideoCase {
  const char* name;
  const char* placement;
  const char* sceneName;
  std::vector<std::string> road;  ///< Its last button asks for the video.
  const char* counter;            ///< Set so far that this video is the last one needed; or null.
  std::vector<std::pair<std::string, int>> granted;
};

// GoogleTest finds this by the type's namespace, and the suite below builds test names from it.
// Names in the table must therefore be unique and made of letters, digits or underscores.
void PrintTo(const VideoCase& offer, std::ostream* out) { *out << offer.name; }

const VideoCase videoCases[] = {
    {"MenuCoins", "Menu1000_Reward", mainMenu, {"Free Coins"}, nullptr, {{keys::coins, 1000}}},
    {"Coins500", "Coins_Reward", mainMenu, {"Store", "500 Coins"}, "Get500Coin", {{keys::coins, 500}}},
    {"Coins1000", "Coins_Reward", mainMenu, {"Store", "1000 Coins"}, "Get1000Coin", {{keys::coins, 1000}}},
    {"AllHorses",
     "UnlockAllPlayers_Reward",
     mainMenu,
     {"Store", "All Horses"},
     "UnlockAllPlayerVideo",
     {{"duck2", 1},
      {"duck9", 1},
      {"1seat", 1},
      {"7tail", 1},
      {"7hair", 1},
      {"playerpopup", 1},
      {"UnlockedAllPLayers", 1}}},
    {"AllModes",
     "UnlockModes_Reward",
     mainMenu,
     {"Store", "Next", "All Modes"},
     "TotalModesVideo",
     {{"FarmMode", 1}, {"RaceMode", 1}, {"FreeMode", 1}, {"UnlockallMode", 1}}},
    {"AllLevels",
     "UnlockLevls_Reward",
     mainMenu,
     {"Store", "Next", "All Levels"},
     "TotalLevelsVideo",
     {{"FamilyModeLevels", 19},
      {"FarmModeLevels", 19},
      {"RaceModeLevels", 14},
      {"FreeMode", 1},
      {"UnlockAlllevels", 1}}},
    {"Everything",
     "UnlockAllGame_Reward",
     mainMenu,
     {"Store", "Next", "Everything"},
     "EveryThingsVideo",
     {{"UnlockEveryThing", 1}, {"duck9", 1}, {"7seat", 1}, {"RaceModeLevels", 14}, {"FarmMode", 1}}},
    {"StableCoins", "Get500Coins_Reward", playerStore, {"Free Coins"}, nullptr, {{keys::coins, 500}}},
    {"Coat",
     "UnlockPlayerInapp_Reward",
     playerStore,
     {"Coat 2", "Coat 4", "Free"},
     nullptr,
     {{"duck4", 1}, {"goto_player", 3}}},
    {"Mane",
     "PlayerHair_Reward",
     playerStore,
     {"Mane", "Mane 3", "Free"},
     nullptr,
     {{"2hair", 1}, {"DefaultTexture_hat", 2}}},
    {"Tail",
     "PlayreTail_Reward",
     playerStore,
     {"Mane", "Mane 3", "Tail", "Tail 8", "Free"},
     nullptr,
     {{"7tail", 1}, {"DefaultTexture_Glass", 7}}},
    {"Saddle",
     "PlayerSeat_Reward",
     skinStore,
     {"Saddle", "Saddle 2", "Free"},
     nullptr,
     {{"1seat", 1}, {"DefaultTexture_Seat", 1}}},
    {"FarmMode",
     "UnlockFarmMode_Reward",
     levelSelection,
     {"Unlock Farm"},
     "TotalWatchedAdventureModeVideo",
     {{"FarmMode", 1}}},
    {"RaceMode",
     "RefillThirst_Reward",
     levelSelection,
     {"Unlock Race"},
     "TotalWatchedRacingModeVideo",
     {{"RaceMode", 1}}},
    {"FreeMode",
     "UnlockFreeMode_Reward",
     levelSelection,
     {"Unlock Free"},
     "TotalWatchedFreeModeVideo",
     {{"FreeMode", 1}}},
    {"AllModesAtTheCards",
     "UnlockModes_Reward",
     levelSelection,
     {"Unlock all modes"},
     "TotalModesVideo",
     {{"RaceMode", 1}}},
    {"SkipLevel",
     "SkipLevelSelection_Reward",
     levelSelection,
     {"Family", "Level 2"},
     nullptr,
     {{"FamilyModeLevels", 1}, {keys::selectedLevel, 1}}},
    {"SkipOnTheSecondGrid",
     "SkipLevelSelection_Reward",
     secondLevelSelection,
     {"Family", "Skip"},
     nullptr,
     {{"SavedLevel_M1", 1}}},
};

class MenuVideos : public ScreenTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(MenuVideos, OnlyAWatchedVideoGrantsAndThePlayerCanAlwaysGoOn) {
  constexpr int enough = 99;
  const VideoCase& offer = GetParam();
  const std::string& button = offer.road.back();
  openAfresh(offer.sceneName, offer.counter ? Saved{{offer.counter, enough}} : Saved{});
  // Presses all but the last button, which is kept for the attempts below.
  press({offer.road.begin(), offer.road.end() - 1});

  // Two failed attempts come first: a video closed early, then no video to be had. After both, the
  // button must still work.
  click(button);
  closeAd();
  run(1);
  takeAdsAway();
  press({button});
  EXPECT_TRUE(shows("Video not available"));
  press({"OK"});
  EXPECT_TRUE(canClick(button));
  for (const auto& [key, value] : offer.granted) EXPECT_EQ(store::get(key), 0) << key;
  if (offer.counter) {
    // Neither failed attempt may move the counter on.
    EXPECT_EQ(store::get(offer.counter), enough);
  }
  EXPECT_TRUE(analyticsEvents().empty());

  // Consent comes just before the video that is watched to its end, whose placement must then be
  // the only event.
  setup.providers.consent->decision = consent::Decision::Allowed;
  watchVideoOf(button);
  EXPECT_THAT(analyticsEvents(), ElementsAre(offer.placement));
  EXPECT_EQ(scene::activeName(), offer.sceneName);
  // Reading after a restart shows that the grants were saved and not just held in memory.
  restart();
  for (const auto& [key, value] : offer.granted) EXPECT_EQ(store::get(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(, MenuVideos, testing::ValuesIn(videoCases), testing::PrintToStringParamName());

using Offers = ScreenTest;

TEST_F(Offers, ACoinOfferStartsOverAndAnUnlockCountsOn) {
  const scenes::Economy::Offers needed = scenes::economy().offers;
  // This counter starts out full, so the video below takes it one past the number needed, and the
  // unlock must still happen.
  openAfresh(mainMenu, {{"UnlockAllPlayerVideo", needed.allHorses}});
  press({"Store"});
  EXPECT_FALSE(canClick("Previous"));
  // Stops one video short, so the coins must still be at 0 when the loop ends.
  for (int watched = 1; watched < needed.coins1000; ++watched) {
    watchVideoOf("1000 Coins");
    EXPECT_TRUE(shows(fmt::format("Watch ads.....{}/{}", watched, needed.coins1000)));
    EXPECT_EQ(coins(), 0);
  }
  watchVideoOf("1000 Coins");
  EXPECT_TRUE(shows("💰 You got 1000 coins!"));
  // The coin counter begins again at 0 and the offer can be earned once more, unlike the unlock
  // below, which keeps its count.
  EXPECT_TRUE(shows(fmt::format("Watch ads.....0/{}", needed.coins1000)));
  EXPECT_EQ(coins(), 1000);

  press({"OK"});
  watchVideoOf("All Horses");
  EXPECT_TRUE(shows("All players unlocked!"));
  EXPECT_TRUE(shows(fmt::format("{}/{}", needed.allHorses + 1, needed.allHorses)));
}

TEST_F(Offers, AModeOpensAtItsLastVideoAndTheThirdModeEndsTheOffers) {
  const int needed = scenes::economy().offers.farmMode;
  // Two modes are open already, which makes Farm the third and closes the offer for all of them.
  openAfresh(levelSelection, {{"RaceMode", 1}, {"FreeMode", 1}});
  for (int watched = 0; watched < needed; ++watched) {
    EXPECT_FALSE(canClick("Farm"));
    watchVideoOf("Unlock Farm");
  }
  press({"OK"});
  EXPECT_TRUE(canClick("Farm"));
  EXPECT_EQ(store::get("UnlockallMode"), 1);
  EXPECT_FALSE(canClick("Unlock all modes"));

  // Adding one to a counter at the largest int would overflow, yet the video must still unlock the
  // modes.
  openAfresh(levelSelection, {{"TotalModesVideo", std::numeric_limits<int>::max()}});
  watchVideoOf("Unlock all modes");
  press({"OK"});
  EXPECT_TRUE(canClick("Race"));
}

class DailyLadder : public ScreenTest {
 protected:
  /// Opens the menu on that day, and answers the step that can be collected, from 1; 0 when the menu itself is up.
  int dueOn(device::Date date, const Saved& saved = {}) {
    machine().date = date;
    open(mainMenu, saved);
    int due = 0;
    for (int day = 1; day <= 7; ++day) {
      // Collects the open days as digits, so days 2 and 5 open together give 25, which matches no
      // expected answer.
      if (canClick(fmt::format("Day {}", day))) due = 10 * due + day;
    }
    EXPECT_EQ(canClick("Play"), due == 0);
    return due;
  }
};

TEST_F(DailyLadder, ClimbsOnceADayAcrossNewYearsAndLeapDaysAndNeverPaysTwice) {
  struct Visit {
    device::Date date;
    int due, balance;
  };
  // The visits share one save. Going back from day 1 of 2024 to day 365 of 2023 pays nothing, and
  // a gap of nearly a year continues at step 3. The steps pay 200, 500, 800, 1000, 1500 and 2000
  // coins; the seventh pays none, and the ladder then starts again with 200.
  const Visit visits[] = {{{2023, 365}, 1, 200},  {{2023, 365}, 0, 200},  {{2024, 1}, 2, 700},
                          {{2023, 365}, 0, 700},  {{2024, 365}, 3, 1500}, {{2024, 366}, 4, 2500},
                          {{2024, 366}, 0, 2500}, {{2025, 1}, 5, 4000},   {{2025, 200}, 6, 6000},
                          {{2025, 150}, 0, 6000}, {{2026, 150}, 7, 6000}, {{2026, 151}, 1, 6200}};
  for (const auto& [date, due, balance] : visits) {
    SCOPED_TRACE(fmt::format("day {} of {}", date.dayOfYear, date.year));
    ASSERT_EQ(dueOn(date), due);
    if (due != 0) {
      press({fmt::format("Day {}", due)});
      // The seventh step brings no coins, so there is nothing to double.
      EXPECT_EQ(canClick("Double"), due != 7);
      press({"OK"});
      EXPECT_TRUE(canClick("Play"));
    }
    EXPECT_EQ(coins(), balance);
    // The seventh step is collected at the first visit of 2026, and duck3 has to stay set from
    // then on.
    EXPECT_EQ(store::get("duck3"), date.year == 2026);
  }
}

TEST_F(DailyLadder, ReadsASaveWithoutAYearOrWithAnOddStep) {
  struct Case {
    int nextDay, step, due;
  };
  // Today is day 10. A NextDay of 11 means today's step is taken, while 12 is too far ahead to be
  // believed and step 4 is due. Steps outside the ladder, such as -2 or 40, lead back to step 1.
  for (const auto& [nextDay, step, due] : {Case{11, 3, 0}, {10, 3, 4}, {12, 3, 4}, {367, -2, 1}, {1, 40, 1}}) {
    SCOPED_TRACE(nextDay);
    EXPECT_EQ(dueOn({2025, 10}, {{"NextDay", nextDay}, {"CollectedDay", step}}), due);
  }
}

TEST_F(DailyLadder, DoublingHasOneTryAndPaysOnlyForAWatchedVideo) {
  enum Ending { Watched, ClosedEarly, NoVideo };
  for (const Ending ending : {Watched, ClosedEarly, NoVideo}) {
    SCOPED_TRACE(ending);
    // Opening the menu keeps the existing save, so it is cleared here or the second ending would
    // start with the first one's coins.
    store::eraseAll();
    open(mainMenu, {{"CollectedDay", 3}});
    press({"Day 4"});
    // Taken away only after the step is collected, just before the video is asked for.
    if (ending == NoVideo) takeAdsAway();
    click("Double");
    if (ending == Watched) watchAd();
    if (ending == ClosedEarly) closeAd();
    run(1);
    EXPECT_EQ(shows("has been doubled"), ending == Watched);
    // The missing video brings up a message of its own, which has to be closed before the reward's
    // own OK.
    if (ending == NoVideo) press({"OK"});
    EXPECT_FALSE(canClick("Double"));
    press({"OK"});
    EXPECT_TRUE(canClick("Play"));
    // Step 4 pays 1000 however the video ends; a watched one adds another 1000.
    EXPECT_EQ(coins(), ending == Watched ? 2000 : 1000);
    // The comparison turns into 1 or 0: one event for a watched video, none for the other endings.
    EXPECT_EQ(std::ranges::count(analyticsEvents(), "2xDailyReward_Reward"), ending == Watched);
  }
}

}  // namespace
}  // namespace brindlemoor
