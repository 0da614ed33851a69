/*
 * Exercises the reward points of a level the way a player meets them: walking in, watching or
 * declining a video, and collecting what it grants. Most tests build a plain level with one offer
 * 10 m ahead, enter it with stepIn, pay with earn and measure with gained. The start position and
 * the coin count taken when the level starts are shared by these helpers, so startWith has to come
 * before them. Later tests go on into what some rewards open, such as the wheel, the gift boxes,
 * the cage and the coin bar, and check the payouts there.
 */
#include "art/mesh_cache.h"
#include "economy/coins/pick_ups.h"
#include "economy/minigames/coin_games.h"
#include "economy/minigames/mystery_gift.h"
#include "economy/minigames/spin_wheel.h"
#include "economy/rewards/level_offers.h"
#include "economy/rewards/level_reward.h"
#include "economy/rewards/reward_manager.h"
#include "economy/store/outfit_keys.h"
#include "modes/fight/player_health.h"
#include "modes/race/field_race.h"
#include "platform/animal/animal.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "support/level_test.h"
#include "world/player/farmer.h"

namespace brindlemoor {
namespace {

class Rewards : public LevelTest {
 protected:
  /// Starts a level with these things in it; `{}` stands for a spot 10 m ahead of the player.
  void startWith(std::string things, std::string_view extra = "") {
    // Only the first `{}` is filled, and the text must contain one, since replace throws when find
    // returns npos. In "magnet_offer: {{}}", which never goes through fmt, the match is the inner
    // pair, so the outer braces remain as the YAML map.
    things.replace(things.find("{}"), 2, "at: meadow, offset: [0, 10]");
    usePlainLevel(ModeIndex::Family, 1, fmt::format("things: [{}]\n{}", things, extra));
    startLevel(ModeIndex::Family, 1);
    home = driver().Player->position();
    // Taken after the level has started, so that gained() counts from here; a test that pays
    // several times in one level sets it anew.
    coinsAtStart = store::get(keys::coins);
  }
  void startWithReward(std::string_view kind, std::string_view more = "") {
    // The doubled braces come out of fmt as single ones, which leaves a literal `{}` for startWith
    // to fill. The kind "Magnet" would give "reward: {is: Magnet, {}}". The hidden hay is there
    // for rewards that show something.
    startWith(
        fmt::format("prop: {{name: hay, is: hay, at: yard, hidden: true}}, reward: {{is: {}, {{}}{}}}", kind, more));
  }
  void stepIn() { moveTo(home + Vec3(0, 0, 10)); }
  void stepOut() { moveTo(home); }
  // The short run after the jump gives the level time to notice that the player has entered or
  // left a spot.
  void moveTo(Vec3 point) {
    driver().Player->setPosition(point);
    run(0.1f);
  }
  // A failed ASSERT here returns from this helper alone; the calling test carries on.
  void clickForVideo(std::string_view button) {
    click(button);
    ASSERT_TRUE(runUntil([this] { return isAdShowing(); }, 1));
  }
  // Watches the video to its end, unlike clickForVideo followed by closeAd, which gives it up
  // early and must earn nothing.
  void earn(std::string_view button = "Watch") {
    clickForVideo(button);
    watchAd();
    step(2);
  }
  // Lets three seconds pass first, because coins fly to the counter and reach the store late.
  // Nothing arrives while time is stopped, so the scale has to be 1.
  int gained() {
    run(3);
    return store::get(keys::coins) - coinsAtStart;
  }
  int timesLoggedEvent(const std::string& name) const { return int(std::ranges::count(analyticsEvents(), name)); }
  // True when the game has really resumed: time runs at full speed and the loading panel is gone
  // as well.
  static bool isRunning() { return time::scale() == 1 && !RewardManager::Instance->LoadingAd->activeSelf(); }
  // Reads the fastest entry of the animal's first speed set, which the sprint rewards raise to 4.
  static bool isFast() { return driver().Player->get<animal::Animal>()->speedSets[0].speeds.back().vertical == 4; }

  Vec3 home;
  int coinsAtStart = 0;
};

TEST_F(Rewards, EachKindIsGrantedOnlyForAWatchedVideo) {
  struct Case {
    const char *kind, *more;
    // Whether the point disappears once its reward has been granted.
    bool spent;
    // Asked twice per kind: it must be false after an abandoned video and true after a watched
    // one.
    std::function<bool()> granted;
  };
  const auto health = [] { return driver().Player->get<PlayerHealthBehaviour>(); };
  // Takes a pointer to a member and reads RewardManager::Instance only when asked, because each
  // pass of the loop starts a level of its own.
  const auto isOpen = [](Ref<scene::Object> RewardManager::*panel) {
    return [panel] { return ((*RewardManager::Instance).*panel)->activeSelf(); };
  };
  const auto coat = [] { return driver().Player->get<render::SkinnedMeshRenderer>()->sharedMaterial(); };
  const Case cases[] = {
      {"ItemsReward", ", show: [hay]", true,
       [] { return driver().Totalsmodes[0].levels[1].lvl->find("hay")->activeSelf(); }},
      {"DressChange", ", coat: 4", true, [&] { return coat()->texture != driver().horsematerial->texture; }},
      {"HealthBooster", "", true, [&] { return health()->IsHealthLose; }},
      {"Permanentitem", "", true, [] { return store::get("LuckySparkles") == 1; }},
      {"RuningSpeed", "", true, isFast},
      {"_2XReward", "", false, isOpen(&RewardManager::CoinsX_Panel)},
      {"SpinWheel", "", true, isOpen(&RewardManager::Spin_Panel)},
      {"MistryBox", "", true, isOpen(&RewardManager::MistryBox_Panel)},
      {"CoinCage", "", true, isOpen(&RewardManager::CoinsCage_Panel)},
      {"CoinX", "", true, [this] { return time::setScale(1), gained() == 200; }},
      {"CashBriefcase", "", true, [this] { return time::setScale(1), gained() == 250; }},
      {"HealthRefilReward", "", false, [&] { return health()->health == 100; }},
  };
  for (const auto& [kind, more, spent, granted] : cases) {
    SCOPED_TRACE(kind);
    // The analytics name is built from the kind, for example "CoinCage_Reward".
    const std::string placement = fmt::format("{}_Reward", kind);
    startWithReward(kind, more);
    const Ref<LevelReward> point = scene::find<LevelReward>();
    // Below full health, so that a refill to 100 can be told from no change.
    health()->health = 30;

    stepIn();
    EXPECT_EQ(time::scale(), 0);
    clickForVideo("Watch");
    // The video is closed before its end: the game resumes, but nothing is granted or logged.
    closeAd();
    run(1);
    EXPECT_TRUE(isRunning());
    EXPECT_FALSE(granted());
    EXPECT_EQ(timesLoggedEvent(placement), 0);

    // The offer opens on entering, so the player has to leave before it can open again.
    stepOut();
    stepIn();
    earn();
    // The stop is checked before granted(), since the checks for CoinX and CashBriefcase set the
    // scale to 1 to let the coins arrive.
    EXPECT_EQ(time::scale(), 0);
    EXPECT_TRUE(granted());
    EXPECT_EQ(point->object().activeSelf(), !spent);
    EXPECT_EQ(timesLoggedEvent(placement), 1);
  }
}

TEST_F(Rewards, TheFarmersBootsAndFreeModesRaceAreWonAtTheirPoints) {
  // Goes to the point's own position instead of using stepIn, as these levels place their points
  // themselves. The callers wrap it in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT inside
  // would only leave the lambda.
  const auto earnKind = [this](LevelReward::RewardType kind) {
    const auto points = scene::findAll<LevelReward>();
    const auto point = std::ranges::find(points, kind, [](const Ref<LevelReward>& each) { return each->rewardType; });
    ASSERT_NE(point, points.end());
    moveTo((*point)->object().position());
    earn();
    click("OK");
    EXPECT_EQ(timesLoggedEvent(fmt::format("{}_Reward", LevelReward::rewardNames[int(kind)])), 1);
  };
  startLevel(ModeIndex::Farm, 12);
  // The frame count is tested first, so the button is looked for on one frame in sixty.
  ASSERT_TRUE(playUntil([this] { return time::frameCount() % 60 == 0 && canClick("Sprint"); }));
  ASSERT_NO_FATAL_FAILURE(earnKind(LevelReward::RewardType::RuningHumin));
  EXPECT_EQ(driver().Player->get<PlayerInputControllerC>()->sprintSpeed, 16);
  EXPECT_TRUE(playUntil(isWon));

  restart();
  startLevel(ModeIndex::Free, 0);
  ASSERT_NO_FATAL_FAILURE(earnKind(LevelReward::RewardType::RaceReward));
  EXPECT_TRUE(runUntil([this] { return shows("GO!"); }, 8));
  EXPECT_TRUE(playUntil([] { return !RaceObject::Instance->instantiatedObject; }, 90));
}

TEST_F(Rewards, APermanentItemIsThereFromTheStartOnceOwned) {
  // Saved before the level starts, since ownership has to be found while the level is being set
  // up: the point is then absent and the sparkles are on.
  store::set("LuckySparkles", 1);
  startWithReward("Permanentitem");
  EXPECT_FALSE(scene::find<LevelReward>());
  EXPECT_TRUE(driver().Player->find("Sparkles")->activeSelf());
}

TEST_F(Rewards, WithNoVideoThePlayerIsToldAndGoesOn) {
  startWithReward("CashBriefcase");
  // The ads go away after the level has started, so the offer still opens and it is the click on
  // Watch that finds no video.
  takeAdsAway();
  stepIn();
  click("Watch");
  run(0.3f);
  EXPECT_TRUE(shows("Video not available."));
  click("OK");
  EXPECT_TRUE(isRunning());
  EXPECT_EQ(gained(), 0);
}

TEST_F(Rewards, TheCountdownStartsOneVideoUnlessThePlayerLeaves) {
  startWithReward("HealthRefilReward", ", automatic: true");
  stepIn();
  EXPECT_TRUE(shows("Showing Ad In 2"));
  // Leaving cancels the countdown; five seconds is longer than it would have needed.
  stepOut();
  EXPECT_FALSE(runUntil([this] { return isAdShowing(); }, 5));

  stepIn();
  // Watch is clicked while the countdown is still running. No second video may follow from it in
  // the next five seconds.
  earn();
  click("OK");
  EXPECT_FALSE(runUntil([this] { return isAdShowing(); }, 5));

  stepOut();
  stepIn();
  // Together with the 0.1 s of the move, these two waits place the automatic video between about
  // 3.1 and 3.6 seconds after entering.
  EXPECT_FALSE(runUntil([this] { return isAdShowing(); }, 3));
  EXPECT_TRUE(runUntil([this] { return isAdShowing(); }, 0.5f));
}

TEST_F(Rewards, TheMagnetPullsInTheCoinsWithinItsReach) {
  for (const char* offer : {"magnet_offer: {{}}", "reward: {is: Magnet, {}}"}) {
    SCOPED_TRACE(offer);
    // The offer stands at [-72, 14]; the coins lie 7 m and 12 m east of it.
    startWith(offer, "coins: [{from: [-70, 14], to: [-55, 14], count: 2}]");
    stepIn();
    EXPECT_EQ(time::scale(), 0);
    earn();
    // No button is pressed here: the pause has to end by itself once the video has been watched.
    ASSERT_TRUE(idleUntil([] { return time::scale() == 1; }));
    run(6);
    // Just the coin 7 m away is drawn in; the one at 12 m stays where it is. By the next check
    // nine seconds have passed, six here and three in gained(), and the magnet must have switched
    // off.
    EXPECT_EQ(gained(), 10);
    EXPECT_FALSE(driver().Player->get<CoinMagnet>()->magnetActive);
    EXPECT_EQ(timesLoggedEvent("Magnet_Reward"), 1);
  }
}

/// A mesh is made when it is first drawn.
template <class Renderer>
void makeMesh(render::MeshRenderer& renderer) {
  // Does nothing for a renderer of another kind or one already made. The exchange empties prepare
  // before calling it, so the mesh is made at most once.
  if (auto* deferred = dynamic_cast<art::Deferred<Renderer>*>(&renderer); deferred && deferred->prepare) {
    std::exchange(deferred->prepare, nullptr)(*deferred);
  }
}

/// What is drawn of an object and what it carries; empty when nothing is.
render::Bounds drawnBounds(const scene::Object& object) {
  render::Bounds drawn;
  if (!object.activeInHierarchy()) return drawn;
  for (const auto& renderer : object.getAllInChildren<render::MeshRenderer>(scene::Search::ActiveOnly)) {
    // Both kinds are tried before the bounds are read; the one that doesn't match falls through
    // its cast.
    makeMesh<render::MeshRenderer>(*renderer);
    makeMesh<render::SkinnedMeshRenderer>(*renderer);
    if (renderer->enabled()) drawn.include(renderer->bounds());
  }
  return drawn;
}

// Boxes that merely touch don't meet: x from 0 to 1 and from 1 to 2 fails on 1 < 1. An empty box
// meets nothing, so a hidden present counts as out of the way.
bool meet(const render::Bounds& one, const render::Bounds& other) {
  return !one.empty() && !other.empty() && glm::all(glm::lessThan(one.min, other.max)) &&
         glm::all(glm::lessThan(other.min, one.max));
}

TEST_F(Rewards, ThePresentMakesWayForWhoeverStandsInTheOfferAndComesBackIfItCanBeTakenAgain) {
  struct Case {
    const char* thing;
    const char* declined;
    bool comesBack;
  } cases[] = {
      {"reward: {is: HealthRefilReward, {}}", "No thanks", true},
      {"reward: {is: HealthRefilReward, automatic: true, {}}", "No thanks", true},
      {"reward: {is: Magnet, {}}", "No thanks", false},
      {"magnet_offer: {{}}", "Later", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.thing);
    startWith(test.thing);
    scene::Object& point =
        scene::find<LevelReward>() ? scene::find<LevelReward>()->object() : scene::find<MagnetPickup>()->object();
    const scene::Object& present = *point.find("Present");
    // Measured while the player is still 10 m off, as the reference for both later comparisons.
    const render::Bounds atRest = drawnBounds(present);
    ASSERT_FALSE(atRest.empty());

    stepIn();
    // The game may stand still behind the offer.
    run(0.6f);
    const render::Bounds horse = drawnBounds(*driver().Player);
    // Makes sure that the horse really stands where the present was; otherwise the next check
    // would pass without the present moving.
    ASSERT_TRUE(meet(atRest, horse));
    EXPECT_FALSE(meet(drawnBounds(present), horse));
    click(test.declined);
    stepOut();
    run(0.6f);
    const render::Bounds drawn = drawnBounds(present);
    // Back means drawn again with both corners together less than 1 cm from their old places. A
    // present that is no longer drawn counts as not back.
    EXPECT_EQ(!drawn.empty() && glm::distance(drawn.min, atRest.min) + glm::distance(drawn.max, atRest.max) < 0.01f,
              test.comesBack);
  }
}

TEST_F(Rewards, TheWheelPaysWhatIsUnderItsPointer) {
  struct Case {
    float startAngle;
    const char *underPointer, *result;
    int coins;
  };
  startWithReward("SpinWheel");
  for (const auto& [startAngle, underPointer, result, coins] : {Case{0, "200", "You have Got 200 Coins", 200},
                                                                {200, "Oops", "Better Luck Next Time", 0},
                                                                {130, "150", "You have Got 150 Coins", 150},
                                                                {90, "Speed", "You have Got 2x Sprint Speed", 0},
                                                                {320, "Again", "You have Got Extra Spin", 0}}) {
    SCOPED_TRACE(result);
    // The wheel is spun five times in one level, so each spin needs its own starting count.
    coinsAtStart = store::get(keys::coins);
    RewardManager::Instance->Spin_Panel->setActive(true);
    scene::Object& wheel = SpiningManager::instance->object();
    wheel.setLocalEuler({0, 0, startAngle});
    click("Spin");
    ASSERT_TRUE(runUntil([&] { return shows(result); }, 6));
    // The pointer is at the top of the wheel, so the label with the greatest world height is the
    // one it points to. This ties the message and the payout to what the player sees.
    const auto topmost = std::ranges::max(wheel.getAllInChildren<ui::Text>(), {},
                                          [](const Ref<ui::Text>& label) { return label->object().position().y; });
    EXPECT_EQ(topmost->text(), underPointer);
    click("OK");
    EXPECT_EQ(gained(), coins);
    // Only "Again", reached from 320 degrees, leaves the wheel ready for another spin.
    EXPECT_EQ(canClick("Spin"), startAngle == 320);
  }
  EXPECT_TRUE(isFast());
}

TEST_F(Rewards, TheGiftGrantsThePickedPrizeInAPauseAndStartsOverAtEachShowing) {
  struct Case {
    const char *prize, *text;
  };
  startWithReward("MistryBox");
  MistryGift& gift = *RewardManager::Instance->MistryBox_Panel->get<MistryGift>();
  int box = 0;
  for (const auto& [prize, text] : {Case{"500", "You Have Got 500 Coins"},
                                    {"Suit", "You have unlocked a new skin"},
                                    {"0", "Oops! see you next time"},
                                    {"sprint", "Sprint speed upgraded."}}) {
    SCOPED_TRACE(prize);
    // All three boxes hold the same prize, so it doesn't matter which box is picked.
    gift.rewards.assign(3, {prize, {}});
    // With time stopped, the prize must still be revealed, and closing it must start time again.
    time::setScale(0);
    gift.object().setActive(true);
    // Picks boxes 1, 2, 3 and 1 again. The next line shows that one pick closes the others, and
    // the following pass that a new showing opens them again.
    click(fmt::format("Gift {}", box++ % 3 + 1));
    EXPECT_FALSE(canClick("Gift 2"));
    ASSERT_TRUE(runUntil([&] { return shows(text); }, 4));
    click("OK");
    EXPECT_TRUE(isRunning());
  }
  // Summed over all four prizes: only the first pays coins, so the others must have added nothing.
  EXPECT_EQ(gained(), 500);
  EXPECT_TRUE(isFast());
  // The suit unlocks exactly one of the coats that the gift may give.
  EXPECT_EQ(std::ranges::count_if(gift.values, [](int coat) { return store::get(coatKey(coat)) == 1; }), 1);
}

TEST_F(Rewards, TheCoinRainCountsWhatIsGatheredInItsMinute) {
  startWithReward("MistryBox");
  RewardManager::Instance->MistryBox_Panel->get<MistryGift>()->rewards.assign(3, {"Coin Rain", {}});
  stepIn();
  earn();
  click("OK");
  click("Gift 1");
  ASSERT_TRUE(runUntil([this] { return shows("00:59"); }, 5));
  // Standing on one coin gathers it alone, which gives the total of 10 when the minute ends.
  const Vec3 coin = scene::findAll<PickCoins>().back()->object().position();
  moveTo(coin);
  ASSERT_TRUE(runUntil([this] { return shows("You collected 10 coins!"); }, 61));
  EXPECT_FALSE(scene::find<PickCoins>());
  run(3.1f);
  EXPECT_FALSE(scene::find<CoinVault>());
}

TEST_F(Rewards, TheCagePaysEachTapAtOnce) {
  startWithReward("CoinCage");
  stepIn();
  earn();
  click("OK");
  for (int taps = 0; taps < 12; ++taps) click("Tap");
  // Reads the store directly, because gained() would wait three seconds and hide a payment that
  // comes late. Twelve taps pay one coin each.
  EXPECT_EQ(store::get(keys::coins) - coinsAtStart, 12);
  ASSERT_TRUE(runUntil([this] { return shows("You Got 12 Coins"); }, 15));
  click("OK");
  // Still 12 after the summary, so closing it doesn't pay the taps a second time.
  EXPECT_EQ(gained(), 12);
  EXPECT_TRUE(isRunning());
}

TEST_F(Rewards, TheArrowStopsOnlyForAVideoAndPaysItsSegmentMultiplied) {
  startWithReward("_2XReward");
  stepIn();
  earn();
  click("OK");
  run(0.5f);
  CoinX& bar = *scene::find<CoinX>();
  clickForVideo("Stop");
  closeAd();
  run(1);
  // A video given up early leaves the arrow moving, so the player can try again.
  EXPECT_TRUE(bar.isSpinning);

  // Waits until the arrow is near the middle, so that it stops in a known part of the bar.
  ASSERT_TRUE(runUntil([&] { return std::abs(bar.arrow->localPosition().x) < 10; }));
  earn("Stop");
  ASSERT_TRUE(runUntil([this] { return shows("You Got"); }, 1));
  // The base is 500 coins: a multiplier of 3 would show and pay 1500.
  EXPECT_TRUE(shows(fmt::format("You Got {} Coins", 500 * bar.rewardAmount)));
  EXPECT_GE(bar.rewardAmount, 2);
  click("OK");
  EXPECT_EQ(gained(), 500 * bar.rewardAmount);
  EXPECT_EQ(timesLoggedEvent("Spin_Reward"), 1);
}

TEST_F(Rewards, TheLevelsCoinsAreDoubledOnlyForAWatchedVideo) {
  for (const bool hasAds : {true, false}) {
    SCOPED_TRACE(hasAds);
    startWithReward("CoinX");
    // The reward point isn't entered here; the level is simply finished, and the offer to double
    // belongs to its result.
    driver().LevelCompleted();
    ASSERT_TRUE(runUntil([this] { return isAdShowing(); }, 2));
    closeAd();
    if (hasAds) {
      earn("Double");
    } else {
      // Only now, because the interstitial awaited above still needs ads.
      takeAdsAway();
      click("Double");
    }
    click("OK");
    EXPECT_EQ(gained(), hasAds ? 400 : 200);
    EXPECT_EQ(shows("400"), hasAds);
    // The bool compares as 1 or 0. The second pass expects 0, so the event log has to start over
    // with each level.
    EXPECT_EQ(timesLoggedEvent("2xLevel_Reward"), hasAds);
    EXPECT_TRUE(canClick("Next"));
  }
}

}  // namespace
}  // namespace brindlemoor
