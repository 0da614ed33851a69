/*
 * Checks the services around the ads: a timed loading panel, store links and sharing, the
 * promotion banner and the reading of settings. The panel tests call begin(), let time pass and
 * look at the panel's visibility, its filler and the completions counter. The others read what the
 * simulated machine was asked to open or share, or expect an error that names a line.
 */
#include "ads/ad_load.h"
#include "ads/settings.h"
#include "ads/share.h"
#include "ads/success_banner.h"
#include "platform/data/data.h"
#include "platform/ui/ui.h"
#include "scenes/screens/services.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;

class AdBreak : public GameTest {
 protected:
  AdBreak() {
    // Puts the timings back to their built-in defaults, on which the durations in the tests rely.
    scene::service<Settings>().adBreak = {};
    scenes::addAdServices();
  }
  void begin(bool sceneShift) {
    AdLoad::Instance->ShowPanel(caller->action([this] { ++completions; }), sceneShift);
  }
  static bool isUp() { return AdLoad::Instance->loadingCanvas->object().activeSelf(); }
  static float fill() { return AdLoad::Instance->loadingFiller->fillAmount(); }

  Ref<scene::Component> caller = make<scene::Component>();
  int completions = 0;
};

TEST_F(AdBreak, WaitsFillsAndWaitsOnGameTime) {
  EXPECT_FALSE(isUp());
  time::setScale(0);
  begin(false);
  run(5);
  time::setScale(1);
  // The times add up to 0.9, 1.5 and 2.9 s: a second of waiting, a second of filling, so half full
  // at 1.5, and a second of waiting that ends by 3.1.
  for (const auto& [seconds, expected] : {std::pair{0.9f, 0.0f}, {0.6f, 0.5f}, {1.4f, 1.0f}}) {
    run(seconds);
    EXPECT_NEAR(fill(), expected, 0.03f);
  }
  EXPECT_TRUE(isUp());
  EXPECT_EQ(completions, 0);
  run(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(isUp());
}

TEST_F(AdBreak, StaysUpAcrossASceneLoadUntilTheNextSceneTakesItDown) {
  application->world.registerScene("next", scenes::addLoadingCheck);
  begin(true);
  run(4);
  EXPECT_TRUE(isUp());
  // With sceneShift set the panel outlasts its own three seconds; the check in the next scene
  // hides it.
  scene::load("next");
  step(2);
  EXPECT_FALSE(isUp());
}

TEST_F(AdBreak, IsDroppedWhenItsCallerIsGoneOrANewerOverlayComes) {
  begin(true);
  // A second overlay replaces the first, and the pending callback goes with it.
  scenes::addAdServices();
  run(4);
  EXPECT_EQ(scene::findAll<AdLoad>().size(), 1u);
  begin(true);
  caller->destroy();
  run(4);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(isUp());
}

using StoreLinks = GameTest;

TEST_F(StoreLinks, EncodeTheirIdsAndAreSharedTwoFramesLater) {
  StoreSettings& store = scene::service<Settings>().store;
  store = {.applicationId = "a.b&c=d", .publisher = "Hoof & Höf", .webPage = "https://example.com/?id="};
  // The & and = inside the id are escaped, or they would split the query.
  EXPECT_EQ(store_links::gamePage(), "market://details?id=a.b%26c%3Dd");
  EXPECT_EQ(store_links::publisherSearch(), "market://search?q=pub:Hoof%20%26%20H%C3%B6f");

  make<Share>().andriosTxtsharing();
  step();
  EXPECT_THAT(machine().shares, ElementsAre());
  step();
  EXPECT_THAT(machine().shares, ElementsAre(device::Share{"Check out Our New Game Brindlemoor", "TITLE",
                                                          "https://example.com/?id=a.b%26c%3Dd", "Share Via"}));
}

TEST_F(StoreLinks, ThePromotionsTakeTurnsAndEachOpensItsOwnPage) {
  // A banner with no pictures opens no link, or the first round below would find two.
  make<SuccessBanner>().BannerLink();
  for (const std::string shown : {"duck", "fox", "duck"}) {
    auto& banner = make<SuccessBanner>([](SuccessBanner& made) {
      made.BannerImage = made.object().add<ui::Image>();
      made.BannerSprites = {ui::Sprite::text("duck", {}), ui::Sprite::text("fox", {})};
      made.Bannerurl = {"duck", "fox"};
    });
    step();
    EXPECT_EQ(banner.BannerImage->sprite().words(), shown);
    banner.BannerLink();
    EXPECT_THAT(std::exchange(machine().openedLinks, {}),
                ElementsAre("market://details?id=" + shown + "&referrer=utm_source=brindlemoor"));
  }
}

TEST(SettingsFile, RefusesABadValueWithItsLine) {
  const std::string store = "store: {applicationId: a, publisher: b, referrerSource: c, webPage: 'https://d',\n";
  const std::string goodStore = store + "  privacyPolicy: 'https://e'}\n";
  EXPECT_EQ(Settings(data::parse(goodStore + "ads: {maxRetryAttempts: 7}")).ads.maxRetryAttempts, 7);
  for (const auto& [yaml, place] : {std::pair{goodStore + "ads: {defaultMrecPosition: Left}", "settings.yaml:3"},
                                    {goodStore + "ads:\n  preloadBaner: true", "settings.yaml:4"},
                                    {goodStore + "adBreak: {LoadingTime: -1}", "settings.yaml:3"},
                                    {store + "  privacyPolicy: /bin/sh}", "settings.yaml:2"}}) {
    const data::Node file = data::parse(yaml, "settings.yaml");
    EXPECT_THAT([&] { Settings refused(file); }, testing::ThrowsMessage<data::Error>(testing::HasSubstr(place)));
  }
}

}  // namespace
}  // namespace brindlemoor
