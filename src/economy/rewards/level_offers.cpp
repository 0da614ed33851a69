/*
 * Offers a coin magnet, a mate for the horse and a doubled level reward, each in return for a
 * video. The first two are trigger zones that open a popup when the right visitor enters and
 * destroy themselves once granted. The third runs on a panel and moves between the offer, the
 * outcome of the video and the level's closing popup.
 */
#include "economy/rewards/level_offers.h"

#include "ads/watch_video.h"
#include "economy/coins/pick_ups.h"
#include "economy/coins/score_manager.h"
#include "flow/level/game_manager.h"

namespace brindlemoor {

void MagnetPickup::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal)) return;
  Rewardpopup->setActive(true);
  // Kept because the magnet is granted later, when the video has ended and this call is long over.
  player = other;
  // Without this, each new visit would add another pair of listeners, and one click would ask for
  // several videos.
  clearButtons();
  b_watchvideo->listeners.add(*this, &MagnetPickup::create_magnet);
  b_watchvideo->listeners.add(*this, &MagnetPickup::Later);
  time::setScale(0);
}

void MagnetPickup::onTriggerExit(scene::Object& other) {
  if (other.hasTag(tags::animal)) clearButtons();
}

void MagnetPickup::clearButtons() {
  b_watchvideo->listeners.clear();
  b_later->listeners.clear();
}

void MagnetPickup::create_magnet() {
  const auto grant = [this] {
    time::setScale(1);
    if (const auto magnet = player ? player->get<CoinMagnet>() : nullptr) magnet->ActivateMagnet();
    // Comes last, as the object takes this component with it.
    object().destroy();
  };
  WatchVideo::WatchRewardedVideo("Magnet_Reward", action(grant),
                                 GameManager::Instance->action(&GameManager::ShowVideoNotAvailable));
}

void MagnetPickup::Later() {
  Rewardpopup->setActive(false);
  time::setScale(1);
}

void PurchaseMate::onTriggerEnter(scene::Object& other) {
  if (other.hasTag(tags::farmer)) Popup->setActive(true);
}

void PurchaseMate::onTriggerExit(scene::Object& other) {
  if (other.hasTag(tags::farmer)) Popup->setActive(false);
}

// The balance is checked before anything is taken: 499 coins change nothing, while 500 are enough
// and leave 0.
void PurchaseMate::Purcase() {
  if (!ScoreManager::canAfford(price)) return;
  ScoreManager::instance->Subpoint(price);
  grant();
}

void PurchaseMate::PurchaseVideo() {
  WatchVideo::WatchRewardedVideo("Mate", action(&PurchaseMate::grant),
                                 action([] { GameManager::Instance->VideoNotAvailPopup->setActive(true); }));
}

// Shared by both ways of paying. Destroying the zone keeps the mate from being bought again here.
void PurchaseMate::grant() {
  AI->setActive(true);
  Popup->setActive(false);
  next->setActive(true);
  object().destroy();
}

void JobDon::onEnable() {
  GM = GameManager::Instance;
  GoodDon_Popup->setActive(true);
  LevelComplete_Popup->setActive(false);
  showReward(GameManager::levelReward);
}

void JobDon::DoubleCOins() {
  const auto grant = [this] {
    // Adds only the second share: for a level worth 300 it pays 300 and then shows 600.
    ScoreManager::instance->AddPoints(GameManager::levelReward);
    showOutcome("Your level reward has been doubled.", Congratulation);
    showReward(2 * GameManager::levelReward);
  };
  WatchVideo::WatchRewardedVideo("2xLevel_Reward", action(grant), action(&JobDon::ShowVideoNotAvailable));
}

void JobDon::ShowVideoNotAvailable() {
  CoinsBar->setActive(false);
  showOutcome("Video not available.\nPlease try again later.", VideoNotAvailable);
}

void JobDon::Collected() {
  WatchVideoPanel->object().setActive(false);
  LevelComplete_Popup->setActive(true);
}

void JobDon::Nothanks() {
  GoodDon_Popup->setActive(false);
  LevelComplete_Popup->setActive(true);
}

void JobDon::showReward(int coins) {
  LevelScoreTxt->setText(std::to_string(coins));
  LevelScoreTxt_2->setText(std::to_string(coins));
}

// Closes the offer whether or not a video was found, so the player goes on from the outcome panel
// through Collected.
void JobDon::showOutcome(std::string message, const ui::Sprite& picture) {
  GoodDon_Popup->setActive(false);
  MessageBox->setText(std::move(message));
  WatchVideoPanel->setSprite(picture);
  WatchVideoPanel->object().setActive(true);
}

}  // namespace brindlemoor
