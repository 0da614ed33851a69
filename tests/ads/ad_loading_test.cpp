/*
 * Checks how the ad driver obtains its ads: retry delays, expiry, consent, network loss and the
 * swap of the two banner formats. A test starts a driver over simulated providers, sets their
 * answers through network() and consent(), lets time pass with run() and then counts loads, live
 * ads or boxes on the overlay. The answers must be set before the call or the time step that is to
 * meet them. Errors that a test provokes are declared with expectError.
 */
#include "ads/ad_test.h"

namespace brindlemoor {
namespace {

using adverts::Format;
using testing::ElementsAre;

class AdLoading : public AdTest {
 protected:
  int interstitialLoads() { return network().loadsOf(Format::Interstitial); }
};

TEST_F(AdLoading, BacksOffAndThenGivesUp) {
  struct Case {
    float first, longest;
    std::vector<int> gaps;
  };
  // The delay starts at first, doubles and is held between one second and longest: 4 gives 4, 8
  // and then 9 instead of 16, while 0.2 and 0.4 both come out as 1.
  for (const Case& each : {Case{5, 60, {5, 10, 20}}, Case{0.2f, 0.5f, {1, 1, 1}}, Case{4, 9, {4, 8, 9}}}) {
    SCOPED_TRACE(each.first);
    restart();
    AdManager& driver = startDriver(preloadNothing);
    driver.settings.initialRetryDelaySeconds = each.first;
    driver.settings.maxRetryDelaySeconds = each.longest;
    network().loadError = {adverts::Error::noFill, "No fill."};
    // With game time frozen, the retries must run on real time.
    time::setScale(0);
    driver.LoadInterstitialAd();
    EXPECT_EQ(gapsBetweenRises([&] { return interstitialLoads(); }, 120), each.gaps);

    driver.LoadInterstitialAd();
    EXPECT_THAT(gapsBetweenRises([&] { return interstitialLoads(); }, 30), ElementsAre());
  }
  // Three cases give up twice each, once after the retries and once for the later manual load.
  EXPECT_EQ(timesLogged("Max load retries reached (3) for Interstitial. Stopping background retries."), 6);
  expectError("[AdManager] Interstitial load failed: No fill.");
}

TEST_F(AdLoading, DestroysAnAnswerThatANewerLoadHasOvertaken) {
  AdManager& driver = startDriver(preloadNothing);
  int loaded = 0;
  driver.OnInterstitialLoaded.add([&] { ++loaded; });
  network().loadSeconds = 5;
  driver.LoadInterstitialAd();
  driver.LoadInterstitialAd();
  network().loadSeconds = 0.1f;
  driver.GatherConsent();
  // Six seconds outlast the slow answer at 5 s, so it has come in and been destroyed by the time
  // the live ads are counted.
  run(6);
  EXPECT_EQ(interstitialLoads(), 2);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(network().liveAds, 1);
}

TEST_F(AdLoading, ReplacesAnAdAfterAnHourAndAnAppOpenAdAfterFour) {
  AdManager& driver = startDriver();
  application->world.passRealTime(3600);
  EXPECT_FALSE(driver.IsInterstitialReady());
  EXPECT_TRUE(driver.IsAppOpenAdReady());
  run(1.5f);
  EXPECT_TRUE(driver.IsInterstitialReady());
  // An expired ad that survived its replacement would push this above five.
  EXPECT_EQ(network().liveAds, 5);
  application->world.passRealTime(3 * 3600);
  EXPECT_FALSE(driver.IsAppOpenAdReady());
}

TEST_F(AdLoading, WaitsForTheNetworkAndDistrustsItAfterANetworkError) {
  machine().online = false;
  AdManager& driver = startDriver();
  run(20);
  EXPECT_EQ(network().loads, (std::array<int, 6>{}));
  machine().online = true;
  run(6.5f);
  EXPECT_TRUE(driver.IsInterstitialReady());
  EXPECT_EQ(overlay().bannerBoxes().size(), 1u);

  network().loadError = {adverts::Error::network, "No route."};
  driver.ShowMrecAd();
  run(0.5f);
  network().loadError.reset();
  // Showing the ad uses it up, so a replacement is due; it has to wait some seconds after the
  // network error although loads would succeed again.
  driver.ShowInterstitialAd();
  closeAd();
  run(4);
  EXPECT_EQ(interstitialLoads(), 1);
  run(2);
  EXPECT_EQ(interstitialLoads(), 2);
  expectError("MREC load failed: No route.");
}

TEST_F(AdLoading, TrimsAProductionIdAndSwitchesAFormatWithABlankOneOff) {
  AdManager& driver = startDriver([](AdSettings& settings) {
    // Assigning a whole struct puts the members not named here back to their defaults.
    settings = {.useTestAds = false, .preloadAdsOnInit = false, .androidMrecId = " ", .androidRewardedId = " unit/7\n"};
  });
  driver.ShowMrecAd();
  driver.LoadRewardedAd();
  EXPECT_EQ(network().lastUnitId, "unit/7");
  EXPECT_EQ(network().loadsOf(Format::MediumRectangle), 0);
  EXPECT_THAT(warnings(), ElementsAre("[AdManager] Mrec disabled: production ad unit ID is blank."));
}

TEST_F(AdLoading, RetriesALoadThatThrew) {
  network().throws = true;
  AdManager& driver = startDriver();
  network().throws = false;
  run(5.5f);
  EXPECT_TRUE(driver.IsInterstitialReady());
  EXPECT_EQ(overlay().bannerBoxes().size(), 1u);
  EXPECT_EQ(network().liveAds, 5);
  expectError("broke down");
}

TEST_F(AdLoading, ASecondDriverRemovesItselfAndLeavesTheFirstAlone) {
  AdManager& first = startDriver();
  const Ref<AdManager> second = makeDriver();
  run(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdManager::Instance, &first);
  EXPECT_EQ(consent().updates, 1);
  // Returning to the app brings up an ad, which shows that the second driver's removal left the
  // first still listening.
  minimiseAndRestore();
  EXPECT_TRUE(first.IsShowingAd());
}

TEST_F(AdLoading, SwapsTheBannerAndTheMediumRectangle) {
  // Both boxes are centred on x = 640, and y grows upwards, so 720 is the top edge.
  const ui::Box banner{{480, 0}, {800, 50}}, rectangle{{490, 0}, {790, 250}};
  const auto shows = [](const ui::Box& box) {
    const std::vector<ui::Box> boxes = overlay().bannerBoxes();
    return boxes.size() == 1 && glm::distance(boxes[0].min, box.min) + glm::distance(boxes[0].max, box.max) < 0.1f;
  };
  AdManager& driver = startDriver();
  driver.ShowMrecAd();
  // Hidden before any time has passed, the rectangle must not pop up when its ad arrives.
  driver.HideMrecAd();
  run(1);
  EXPECT_TRUE(shows(banner));

  driver.ShowMrecAd();
  EXPECT_TRUE(shows(rectangle));
  driver.SetMrecPosition(BannerPosition::TopLeft);
  EXPECT_TRUE(shows({{0, 470}, {300, 720}}));
  driver.SetMrecPosition(BannerPosition(9));
  EXPECT_TRUE(shows(rectangle));
  EXPECT_EQ(network().loadsOf(Format::MediumRectangle), 1);

  driver.DestroyBannerAd();
  driver.HideMrecAd();
  run(1);
  EXPECT_TRUE(shows(banner));
  driver.ShowAppOpenAdIfAvailable();
  EXPECT_THAT(overlay().bannerBoxes(), ElementsAre());
  closeAd();
  EXPECT_TRUE(shows(banner));

  network().loadError = {adverts::Error::noFill, "No fill."};
  run(130);
  EXPECT_TRUE(shows(banner)) << "after a failed refresh";
  expectError("Banner load failed");
}

TEST_F(AdLoading, AsksForConsentOnceAndLoadsNothingAfterDecline) {
  consent().decision = consent::Decision::Unanswered;
  AdManager& driver = startDriver();
  std::vector<bool> answers;
  // Both callers join the one consent flow and get its answer.
  for (int caller = 0; caller < 2; ++caller) driver.GatherConsent([&](bool allowed) { answers.push_back(allowed); });
  choose(adverts::Choice::Decline);
  run(90);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(consent().updates, 1);
  EXPECT_FALSE(driver.IsSdkInitialized());

  // A starting text lets the later nullopt prove that the callback ran.
  std::optional<std::string> error = "unanswered";
  driver.ShowPrivacyOptionsForm([&](std::optional<std::string> given) { error = given; });
  choose(adverts::Choice::Allow);
  run(1);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_TRUE(driver.IsRewardedReady());
}

TEST_F(AdLoading, RetriesAFailedConsentFlowUnlessTheStoredConsentAllowsAds) {
  consent().updateError = "No answer.";
  EXPECT_TRUE(startDriver().IsRewardedReady());
  run(10);
  EXPECT_EQ(consent().updates, 1);

  restart();
  consent().decision = consent::Decision::Unanswered;
  makeDriver();
  step();
  // Each retry waits for the next tick of the maintenance timer.
  const auto near = [](int seconds) { return testing::AnyOf(seconds, seconds + 1); };
  // The gaps add up to 195 s, or 201 s if all six are a second late, so 210 s covers them and ends
  // before a seventh.
  EXPECT_THAT(gapsBetweenRises([&] { return consent().updates; }, 210),
              ElementsAre(near(5), near(10), near(20), near(40), near(60), near(60)));
  consent().updateError.reset();
  EXPECT_TRUE(runUntil([&] { return isAdShowing(); }, 62));
  expectError("Consent info update failed: No answer.");
}

TEST_F(AdLoading, ResetsTheConsentOnlyInADevelopmentBuild) {
  for (const bool development : {false, true}) {
    restart();
    device::host().developmentBuild = development;
    startDriver([](AdSettings& settings) { settings.resetConsentOnStart = true; });
    EXPECT_EQ(isAdShowing(), development);
  }
}

}  // namespace
}  // namespace brindlemoor
