/*
 * Restarts the game with consent unanswered, then calls up one kind of advert after another,
 * saving a picture of each and pressing it away before the next. The final picture shows the break
 * panel with an advert beside it.
 */
#include "ads/ad_load.h"
#include "ads/ad_manager.h"
#include "platform/adverts/overlay.h"
#include "platform/consent/local_provider.h"
#include "playtest/pictures/studio.h"
#include "scenes/screens/services.h"

namespace brindlemoor::playtest {
namespace {

void saveAndPress(Studio& studio, std::string_view name, adverts::Choice choice = adverts::Choice::Close) {
  studio.save(name);
  // The picture is saved first, since the press may take the card away. `value` throws if no card
  // offers this choice, so a missing card stops the work here.
  const Vec2 point = scene::service<adverts::Overlay>().pointOf(choice).value();
  input::send(input::Event::pointerDown(point));
  input::send(input::Event::pointerUp(point));
  studio.run(1);
}

void photographAdverts(Studio& studio) {
  studio.setup.providers = {};
  studio.setup.providers.consent->decision = consent::Decision::Unanswered;
  // The consent is set before the restart, so that the game starts with the question open.
  studio.restart();
  scenes::addAdServices();
  AdManager& driver = *AdManager::Instance;
  studio.run(1);
  saveAndPress(studio, "consent", adverts::Choice::Allow);
  studio.save("banner");

  driver.ShowInterstitialAd();
  saveAndPress(studio, "interstitial");
  driver.ShowAppOpenAdIfAvailable();
  saveAndPress(studio, "app-open");
  driver.ShowRewardedInterstitialAd(nullptr, nullptr);
  saveAndPress(studio, "rewarded-countdown");
  driver.ShowRewardedAd("", nullptr, nullptr);
  studio.run(3.1f);
  saveAndPress(studio, "rewarded");
  driver.OpenAdInspector();
  saveAndPress(studio, "inspector");

  driver.ShowMrecAd();
  AdLoad::Instance->ShowPanel(nullptr, false);
  studio.run(0.55f);
  studio.save("break");
}

const PictureTopic topic("adverts", photographAdverts);

}  // namespace
}  // namespace brindlemoor::playtest
