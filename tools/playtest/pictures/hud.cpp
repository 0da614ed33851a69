/*
 * Takes the pictures of the play screen: the intro, the panels, the required items, the scenes on
 * foot and a fight. Most panels go through showPanel, which starts a level anew for one picture
 * and opens the panel by calling the game directly, so those pictures don't depend on each other.
 * The longer functions take several pictures from one run, and there the order of the calls
 * matters.
 */
#include "ads/ad_manager.h"
#include "ads/rate_us.h"
#include "economy/coins/score_manager.h"
#include "economy/rewards/level_offers.h"
#include "economy/store/item_requirments.h"
#include "flow/level/trigger_script.h"
#include "playtest/pictures/gameplay.h"
#include "world/markers/icon_show.h"
#include "world/tasks/viewpoint_tasks.h"

namespace brindlemoor::playtest {
namespace {

void showPanel(Studio& studio, std::string_view name, const std::function<void(GameManager&)>& open) {
  // Asked before the level is started, so a picture nobody wants costs no loading time.
  if (!studio.wants(name)) return;
  open(startPlaying(studio, ModeIndex::Family, 1));
  studio.run(0.9f);
  studio.save(name);
}

// Returns the rating so that a caller can go on to submit it; the box must be active and running
// before a star is picked.
RateUs& pickStars(Studio& studio, GameManager& driver) {
  driver.RateBox->setActive(true);
  studio.run(0.5f);
  RateUs& rating = *driver.RateBox->get<RateUs>();
  rating.PickStar(3);
  return rating;
}

void photographRequiredItems(Studio& studio) {
  GameManager& driver = openLevel(studio, ModeIndex::Farm, 5);
  ScoreManager::instance->AddPoints(500);
  while (!driver.InfoBox->activeSelf()) studio.step();
  driver.ShowItemsRuquirments();
  // Counts the items bought and is also the index of the next button. With two items required, the
  // passes show none, one and two bought; on the third pass 2 is not below 2, so nothing more is
  // clicked.
  int item = 0;
  for (const char* name : {"items-none", "items-some", "items-all"}) {
    studio.run(1);
    studio.save(name);
    if (item < scene::find<ItemRequirments>()->TotalRequired_Items) driver.buy_Buttons[item++]->click();
  }
}

void photographOnFoot(Studio& studio) {
  GameManager& driver = startPlaying(studio, ModeIndex::Farm, 11);
  studio.run(1);
  // Puts the player right on the speaker instead of riding there, then gives the dialogue time to
  // open.
  driver.Player->setPosition(scene::find<DialougueSystem>()->object().position());
  studio.run(2.5f);
  studio.save("dialogue");

  // This starts the game again, so the farmer comes from the new run and `driver` above must not
  // be used from here on.
  scene::Object& farmer = *startPlaying(studio, ModeIndex::Family, 15).Farmer;
  scene::Object& offer =
      GameManager::Instance->Totalsmodes[ModeIndex::Family].levels[15].lvl->getInChildren<PurchaseMate>()->object();
  studio.run(1);
  // The offer is made active before the farmer is moved onto it, so it is already there when he
  // arrives.
  offer.setActive(true);
  farmer.setPosition(offer.position());
  studio.run(2);
  studio.save("mate-offer");
}

void photographFight(Studio& studio) {
  openLevel(studio, ModeIndex::Family, 9);
  studio.save("fight-intro");
  // The intro picture needs the level before its info box is dismissed, so the same level is
  // started a second time to get past it.
  startPlaying(studio, ModeIndex::Family, 9);
  studio.run(1);
  studio.save("fight");
  reportSuccess();
  studio.run(1);
  studio.save("fight-won");
}

void photographHud(Studio& studio) {
  GameManager& driver = openLevel(studio, ModeIndex::Family, 0);
  studio.save("intro");
  // With the second already run by openLevel, this is nine seconds into the level.
  studio.run(8);
  studio.save("info");
  driver.InfoOK();
  studio.run(1);
  studio.save("lesson");

  showPanel(studio, "play", [](GameManager&) {});
  showPanel(studio, "goal-behind", [&](GameManager& game) {
    studio.run(1);
    // Thirty units behind the player in his own space, whichever way he faces. showPanel's closing
    // run then gives the HUD time to react.
    scene::find<IconShow>()->object().setPosition(game.Player->toWorld({0, 0, -30}));
  });
  showPanel(studio, "pause", [&](GameManager& game) { game.Pause(), studio.run(1); });
  showPanel(studio, "settings", [&](GameManager& game) { game.ShowSetting(), studio.run(1); });
  showPanel(studio, "good-job", [](GameManager& game) { game.OnSuccessCam(), game.ShowSuccesspop(); });
  showPanel(studio, "success", [](GameManager& game) {
    game.ShowSuccesspop();
    game.SuccessBox->get<JobDon>()->Nothanks();
  });
  for (const bool hasVideo : {true, false}) {
    showPanel(studio, hasVideo ? "doubled" : "not-doubled", [&](GameManager& game) {
      game.ShowSuccesspop();
      studio.run(1);
      watchVideo(studio);
      studio.run(1);
      // Only now, after the first video has been watched, are videos taken away. Done earlier, it
      // would change the success popup's own video as well, and not just the answer to the
      // doubling.
      if (!hasVideo) takeAdsAway(studio);
      game.SuccessBox->get<JobDon>()->DoubleCOins();
      studio.run(0.5f);
      watchVideo(studio);
      studio.run(2);
    });
  }
  showPanel(studio, "next-mode", [](GameManager& game) { game.ModeBox->setActive(true); });
  showPanel(studio, "failed", [](GameManager& game) {
    game.FailedBox->object().setActive(true);
    AdManager::Instance->ShowMrecAd();
  });
  showPanel(studio, "skip", [](GameManager& game) { game.SkipWindow(); });
  showPanel(studio, "rating", [](GameManager& game) { game.RateBox->setActive(true); });
  showPanel(studio, "rating-picked", [&](GameManager& game) { pickStars(studio, game); });
  showPanel(studio, "rating-thanks", [&](GameManager& game) { pickStars(studio, game).SubmitRating(); });
  showPanel(studio, "no-video", [](GameManager& game) { game.ShowVideoNotAvailable(); });
  photographRequiredItems(studio);
  photographOnFoot(studio);
  photographFight(studio);
}

const PictureTopic topic("hud", photographHud);

}  // namespace
}  // namespace brindlemoor::playtest
