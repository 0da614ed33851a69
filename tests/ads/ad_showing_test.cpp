/*
 * Checks what happens while an ad is on screen and after it ends: callbacks run the right number
 * of times, the game stands still, and no ad is left alive. The two table tests start a fresh
 * application for each case, set up one way for a show to go, and compare counters with the
 * expected numbers. Rewarded videos requested through WatchVideo add to watched or notWatched,
 * while the driver's own shows report through a close callback. The last test mixes random
 * requests and answers over 20 seeds.
 */
#include "ads/ad_test.h"
#include "ads/watch_video.h"
#include "platform/audio/mixer.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;

class AdShowing : public AdTest {
 protected:
  void requestVideo() {
    scene::Component& feature = make<scene::Component>();
    WatchVideo::WatchRewardedVideo("Spin_Reward", feature.action([this] { ++watched; }),
                                   feature.action([this] { ++notWatched; }));
  }

  int watched = 0, notWatched = 0;
};

TEST_F(AdShowing, ReportsExactlyOneCloseHoweverAShowEnds) {
  struct Case {
    const char* name;
    std::function<void(AdManager&)> before;
    int closedEvents;
  };
  // The callback given to the show runs once however it ends, but OnInterstitialClosed fires just
  // when the interstitial was really on screen, hence the zeros.
  const Case cases[] = {
      {"closed", [](AdManager&) {}, 1},
      {"closed twice", [&](AdManager&) { network().repeatsItself = true; }, 1},
      {"failed",
       [&](AdManager&) {
         network().showError = {adverts::Error::internal, "No video."};
       },
       0},
      {"threw", [&](AdManager&) { network().throws = true; }, 0},
      {"refused", [](AdManager& driver) { driver.ShowAppOpenAdIfAvailable(); }, 0},
      {"not ready", [](AdManager& driver) { driver.GatherConsent(); }, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // New providers keep a flag set by one case, such as repeatsItself, from reaching the next.
    setup.providers = {};
    restart();
    AdManager& driver = startDriver();
    int closes = 0, closedEvents = 0;
    driver.OnInterstitialClosed.add([&] { ++closedEvents; });
    each.before(driver);
    driver.ShowInterstitialAd([&] { ++closes; });
    network().throws = false;
    if (isAdShowing()) closeAd();
    run(6);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(closedEvents, each.closedEvents);
    EXPECT_TRUE(driver.IsInterstitialReady());
  }
  expectError("Interstitial failed to show: No video.");
  expectError("broke down");
}

TEST_F(AdShowing, AThrowingHandlerStopsNeitherTheOthersNorTheDriver) {
  AdManager& driver = startDriver();
  std::string calls;
  const auto first = driver.OnInterstitialClosed.add([&] { calls += 'a'; });
  driver.OnInterstitialClosed.add([] { throw std::runtime_error("bad handler"); });
  driver.OnInterstitialClosed.add([&] { calls += 'b'; });
  // The same handler is now registered twice, and removing it takes the later one away: the result
  // is ab, where dropping the earlier would give ba.
  driver.OnInterstitialClosed.add(first);
  driver.OnInterstitialClosed.remove(first);
  driver.ShowInterstitialAd([] { throw std::runtime_error("bad caller"); });
  closeAd();
  EXPECT_EQ(calls, "ab");
  EXPECT_FALSE(driver.IsShowingAd());
  expectError("bad handler");
  expectError("bad caller");
}

TEST_F(AdShowing, TheGameGetsNoFramesInputOrSoundUnderAnAd) {
  AdManager& driver = startDriver();
  keyDown(input::Key::W);
  driver.ShowInterstitialAd();
  const auto frames = time::frameCount();
  const double before = time::realNow();
  keyDown(input::Key::Space);
  tap(Vec2(100, 400));
  run(2);
  EXPECT_EQ(time::frameCount(), frames);
  EXPECT_GT(time::realNow(), before + 2);
  EXPECT_TRUE(scene::service<audio::Mixer>().isSuspended());

  // Closing hands back exactly one frame, and W, held since before the ad, counts as released too.
  closeAd();
  EXPECT_EQ(time::frameCount(), frames + 1);
  EXPECT_FALSE(input::held(input::Key::W) || input::held(input::Key::Space));
  EXPECT_FALSE(scene::service<audio::Mixer>().isSuspended());
  pointerDown(overlay().bannerBoxes().at(0).center());
  EXPECT_TRUE(input::pointers().empty());
}

TEST_F(AdShowing, ShowsAnAppOpenAdOnReturningButNotOnTheHeelsOfAnother) {
  AdManager& driver = startDriver();
  EXPECT_FALSE(isAdShowing());
  driver.ShowInterstitialAd();
  minimiseAndRestore();
  closeAd();
  // One second after the close is too soon for another ad; the next try, a second later, gets one.
  run(1);
  minimiseAndRestore();
  EXPECT_FALSE(isAdShowing());
  run(1);
  minimiseAndRestore();
  EXPECT_TRUE(isAdShowing());
}

TEST_F(AdShowing, ShowsOneAppOpenAdOnAColdStartWhenAskedTo) {
  startDriver([](AdSettings& settings) { settings.showAppOpenOnColdStart = true; });
  closeAd();
  run(2);
  EXPECT_FALSE(isAdShowing());
}

TEST_F(AdShowing, TheGateRunsAtMostOneCallbackAndEndsFree) {
  struct Case {
    const char* name;
    std::function<void()> before, after;
    int watched, notWatched;
    std::size_t events;
  };
  const auto nothing = [] {};
  const auto watch = [&] { watchAd(); };
  const auto close = [&] { closeAd(); };
  // The three numbers are calls of the first callback, calls of the second, and analytics events.
  // A video closed early runs neither callback, and a reward that comes after the close is logged
  // but not paid.
  const Case cases[] = {
      {"watched", nothing, watch, 1, 0, 1},
      {"reported twice", [&] { network().repeatsItself = true; }, watch, 1, 0, 1},
      {"asked twice", [&] { requestVideo(); }, watch, 1, 0, 1},
      {"none ready", [&] { takeAdsAway(); }, nothing, 0, 1, 0},
      {"no driver", [&] { AdManager::Instance->destroy(), step(); }, nothing, 0, 1, 0},
      {"closed early", nothing, close, 0, 0, 0},
      {"failed",
       [&] {
         network().showError = {adverts::Error::internal, "No video."};
       },
       nothing, 0, 0, 0},
      {"refused", [] { AdManager::Instance->ShowInterstitialAd(); }, close, 0, 0, 0},
      {"rewarded after the close", [&] { network().rewardsLate = true; }, watch, 0, 0, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    setup.providers = {};
    restart();
    watched = notWatched = 0;
    startDriver();
    each.before();
    requestVideo();
    // Checked before the ad is touched: a request that finds no video ready must say so at once.
    EXPECT_EQ(notWatched, each.notWatched);
    each.after();
    EXPECT_EQ(watched, each.watched);
    run(2);
    EXPECT_EQ(watched + notWatched, each.watched + each.notWatched);
    EXPECT_EQ(analyticsEvents(), std::vector<std::string>(each.events, "Spin_Reward"));
    EXPECT_FALSE(WatchVideo::isShowing());
  }
  expectError("Rewarded failed to show");
}

TEST_F(AdShowing, ALateRewardDoesNotPayForTheNextRequest) {
  startDriver();
  network().rewardsLate = true;
  requestVideo();
  watchAd();
  run(0.5f);
  // The first reward may still be on its way here, and must not count for this second video.
  requestVideo();
  run(1);
  closeAd();
  EXPECT_THAT(analyticsEvents(), ElementsAre("Spin_Reward"));
  EXPECT_EQ(watched, 0);
}

TEST_F(AdShowing, QuittingEndsTheShowAndLeavesNoAdBehind) {
  AdManager& driver = startDriver();
  int closes = 0;
  driver.ShowInterstitialAd();
  closeAd();
  driver.ShowRewardedAd("", nullptr, [&] { ++closes; });
  run(1);
  // The application goes away with the rewarded ad still up; the simulation is held by setup, so
  // its ads can be counted afterwards.
  application.reset();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(network().liveAds, 0);
}

TEST_F(AdShowing, RandomRequestsAndAnswersPayNoRewardTwiceAndLeakNoAd) {
  frameSeconds = 0.1f;
  int paid = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    setup.providers = {};
    setup.seed = seed;
    restart();
    AdManager& driver = startDriver();
    const auto roll = [](int sides) { return scene::random().range(0, sides); };
    const auto sometimes = [&] {
      // One time in five this gives an error with a code from 0 to 3.
      return roll(5) == 0 ? std::optional(adverts::Error{roll(4), "planned"}) : std::nullopt;
    };
    std::vector<int> callbacks, closes;
    const auto counter = [](std::vector<int>& counts) {
      counts.push_back(0);
      // The index is captured rather than a pointer to the element, because push_back can move the
      // elements.
      return [&counts, index = counts.size() - 1] { ++counts[index]; };
    };
    const auto requestVideo = [&] {
      const auto count = counter(callbacks);
      // Both callbacks share one counter, so a request that ran the two of them would show up as
      // 2.
      WatchVideo::WatchRewardedVideo("Mate", driver.action([&paid, count] { count(), ++paid; }), driver.action(count));
    };
    const auto pressAButton = [&] {
      for (const auto choice : {adverts::Choice::Close, adverts::Choice::Allow}) {
        if (const auto point = overlay().pointOf(choice)) tap(*point);
      }
    };
    // Repeated entries are drawn more often: a video request is 2 of 12 moves.
    const std::function<void()> moves[] = {
        requestVideo,
        requestVideo,
        pressAButton,
        pressAButton,
        [&] { run(float(roll(8))); },
        [&] { run(float(roll(8))); },
        [&] { driver.ShowInterstitialAd(counter(closes)); },
        [&] { driver.ShowRewardedInterstitialAd(nullptr, counter(closes)); },
        [&] { roll(2) ? driver.ShowMrecAd() : driver.HideMrecAd(); },
        [&] { roll(2) ? driver.GatherConsent() : driver.ShowPrivacyOptionsForm(nullptr); },
        [&] { roll(4) ? minimiseAndRestore() : application->world.passRealTime(3600); },
        [&] {
          network().loadSeconds = float(roll(30)) / 10;
          network().loadError = sometimes();
          network().showError = sometimes();
          network().rewardsLate = roll(4) == 0;
          network().repeatsItself = roll(2);
          machine().online = roll(6) > 0;
        },
    };
    for (int move = 0; move < 400; ++move) moves[roll(int(std::size(moves)))]();
    ASSERT_TRUE(runUntil([&] { return pressAButton(), step(), !isAdShowing(); }));

    EXPECT_FALSE(WatchVideo::isShowing());
    EXPECT_THAT(callbacks, testing::Each(testing::Le(1)));
    // A close must be reported exactly once, while a video closed early runs no callback at all,
    // so the check above allows 0.
    EXPECT_THAT(closes, testing::Each(1));
    EXPECT_LE(int(analyticsEvents().size()), network().shows);
    EXPECT_LE(network().liveAds, 6);
    application.reset();
    EXPECT_EQ(network().liveAds, 0);
    // The machine outlives the application, so the next seed could otherwise start offline.
    machine().online = true;
  }
  // Guards against a run in which hardly any reward is paid and the checks above prove nothing.
  EXPECT_GT(paid, 20);
  expectError("planned");
}

}  // namespace
}  // namespace brindlemoor
