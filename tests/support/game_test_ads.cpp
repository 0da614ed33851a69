/*
 * Starts the ad services and handles ads as a player would, by waiting for the overlay's countdown
 * and tapping its close button. The consent decision in setup settles whether a rewarded ad is
 * awaited at the start.
 */
#include "ads/ad_manager.h"
#include "platform/adverts/overlay.h"
#include "platform/analytics/recorder.h"
#include "platform/consent/local_provider.h"
#include "scenes/screens/services.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

adverts::Overlay& overlay() { return scene::service<adverts::Overlay>(); }

}  // namespace

void GameTest::startAdServices() {
  scenes::addAdServices();
  // Without consent no ad becomes ready, and the wait below would use up its 30 seconds and fail.
  if (setup.providers.consent->decision != consent::Decision::Allowed) return;
  EXPECT_TRUE(runUntil([] { return AdManager::Instance->IsRewardedReady(); })) << "No rewarded ad was loaded.";
}

bool GameTest::isAdShowing() const { return overlay().card(); }

void GameTest::watchAd() {
  // Only this wait tells a watched ad from one closed early; the tap is the same.
  EXPECT_TRUE(runUntil([] { return !overlay().isCountingDown(); }));
  closeAd();
}

void GameTest::closeAd() {
  const std::optional<Vec2> close = overlay().pointOf(adverts::Choice::Close);
  // Leaves closeAd when there is no point to tap, so the line below can rely on one.
  ASSERT_TRUE(close) << "No ad is showing.";
  tap(*close);
}

void GameTest::takeAdsAway() { setup.providers.consent->decision = consent::Decision::Declined; }

std::vector<std::string> GameTest::analyticsEvents() const {
  const auto& events = scene::service<analytics::Recorder>().recentEvents();
  return {events.begin(), events.end()};
}

}  // namespace brindlemoor
