/*
 * Sells coins, levels, modes and outfits for watched videos. Each offer is described by a
 * VideoCount built on demand from the component's fields, which holds the saved counter, the
 * number needed and the label. A button method passes its offer with a grant function and a
 * message to watchFor, and the grant runs once the count is high enough, followed by the popup.
 * Grants only write flags to the store or add coins. The popup methods also serve other components
 * through Instance.
 */
#include "economy/offers/menu_offers.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "economy/store/outfit_keys.h"
#include "flow/menus/main_menu.h"
#include "flow/player_data.h"
#include "platform/audio/source.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"

namespace brindlemoor {
namespace {

constexpr const char* prefix = "Watch ads.....";
constexpr const char *counterOf500 = "Get500Coin", *counterOf1000 = "Get1000Coin";

// The final true sets the count back to 0 after each payment, so coins can be earned repeatedly,
// with the full number of videos each time.
VideoCount coinOffer(std::string counterKey, int needed, const Ref<ui::Text>& label) {
  return {"Coins_Reward", std::move(counterKey), needed, label, prefix, true};
}

// Writes the common flag as well as one flag per mode, the same keys that UnlockOnVideo writes
// when modes are unlocked one by one.
void grantModes() {
  store::set(allModesUnlockedKey, 1);
  for (const int mode : {ModeIndex::Farm, ModeIndex::Race, ModeIndex::Free}) store::set(PlayerData::Modes[mode], 1);
}

// Raises the saved value of three modes, sets their flags and the common one, then unlocks the
// modes too.
void grantLevels() {
  store::set(PlayerData::Levels[ModeIndex::Family], 19);
  store::set(PlayerData::Levels[ModeIndex::Farm], 19);
  store::set(PlayerData::Levels[ModeIndex::Race], 14);
  for (const char* flag :
       {"UnlockAllLevelsFamilyMode", "UnlockAllLevelsFarmMode", "UnlockAllLevelsRaceMode", "UnlockAlllevels"}) {
    store::set(flag, 1);
  }
  grantModes();
}

void grantOutfits() {
  // Both loops start at 1, so coat 0 and item 0 of each kind get no ownership flag here.
  for (int coat = 1; coat < coatCount; ++coat) store::set(coatKey(coat), 1);
  for (const OutfitKeys& keys : {seatKeys, tailKeys, hairKeys}) {
    for (int index = 1; index < OutfitKeys::count; ++index) store::set(keys.ownership(index), 1);
  }
}

void grantPlayers() {
  store::set("playerpopup", 1);
  grantOutfits();
  store::set("UnlockedAllPLayers", 1);
}

// The modes need no call of their own, since grantLevels unlocks them.
void grantEverything() {
  store::set("UnlockEveryThing", 1);
  grantOutfits();
  grantLevels();
}

}  // namespace

VideoCount AdsWatch::levelsOffer() const {
  return {"UnlockLevls_Reward", "TotalLevelsVideo", TotalVideoLevels, UnlockLevels, prefix};
}

VideoCount AdsWatch::modesOffer() const {
  return {"UnlockModes_Reward", "TotalModesVideo", TotalVideoAllModes, ModeVideoText, prefix};
}

VideoCount AdsWatch::everythingOffer() const {
  return {"UnlockAllGame_Reward", "EveryThingsVideo", TotalVideoEverything, UnlockEverything, prefix};
}

VideoCount AdsWatch::playersOffer() const {
  return {"UnlockAllPlayers_Reward", "UnlockAllPlayerVideo", TotalVideoAllPlayers, UnlockAllPlayersText, prefix};
}

// Labels are filled from the saved counts, so progress from earlier sessions shows before any
// video is watched.
void AdsWatch::onFirstFrame() {
  coinOffer(counterOf500, TotalVideo500Coins, For500Coins).showProgress();
  coinOffer(counterOf1000, TotalVideo1000Coins, For1000Coins).showProgress();
  for (const VideoCount& offer : {levelsOffer(), modesOffer(), everythingOffer(), playersOffer()}) offer.showProgress();
}

void AdsWatch::watchFor(const VideoCount& offer, std::function<void()> grant, std::string message) {
  // The grant and the message are moved into the callback because it runs after this method has
  // returned. The popup appears only when the grant has run, so a video that does not complete the
  // count changes just the label.
  const auto grantAndTell = [this, grant = std::move(grant), message = std::move(message)] {
    grant();
    ShowPopup(message);
  };
  offer.watch(*this, grantAndTell, action(&AdsWatch::VideoNotAvailable));
}

void AdsWatch::Get500Coins() { GetCoins(counterOf500, 500, TotalVideo500Coins, For500Coins); }

void AdsWatch::Get1000Coins() { GetCoins(counterOf1000, 1000, TotalVideo1000Coins, For1000Coins); }

// The first argument is the store key of the counter, not a kind of coin. Two offers with the same
// key would share their progress.
void AdsWatch::GetCoins(const std::string& coinType, int rewardAmount, int totalRequired, const Ref<ui::Text>& uiText) {
  MainMenu::Instance->ButtonClickSound();
  const auto pay = [rewardAmount] { ScoreManager::instance->AddPoints(rewardAmount); };
  watchFor(coinOffer(coinType, totalRequired, uiText), pay, fmt::format("💰 You got {} coins!", rewardAmount));
}

// Keeps no counter: each watched video pays at once, unlike Get1000Coins, which pays when its
// count is reached.
void AdsWatch::MenuGet1000Coins() {
  static constexpr int coins = 1000;
  MainMenu::Instance->ButtonClickSound();
  const auto pay = [this] {
    ScoreManager::instance->AddPoints(coins);
    ShowPopup(fmt::format("You got {} coins.", coins));
  };
  WatchVideo::WatchRewardedVideo("Menu1000_Reward", action(pay), action(&AdsWatch::VideoNotAvailable));
}

void AdsWatch::UnlockAllLevels() {
  MainMenu::Instance->ButtonClickSound();
  watchFor(levelsOffer(), grantLevels, "You unlocked all levels!\nGet ready to play them all!");
}

void AdsWatch::UnlockAllModes() { watchFor(modesOffer(), grantModes, "All modes unlocked!\nChoose your adventure!"); }

void AdsWatch::UnlockEverythingFunc() {
  MainMenu::Instance->ButtonClickSound();
  watchFor(everythingOffer(), grantEverything, "You have unlocked everything!\nEnjoy the full game experience!");
}

void AdsWatch::UnlockAllPlayersFunc() {
  MainMenu::Instance->ButtonClickSound();
  watchFor(playersOffer(), grantPlayers, "All players unlocked!\nCustomization for horse is now available.");
}

// Expects an audio source on this component's own object, as VideoNotAvailable does.
void AdsWatch::ShowPopup(std::string message) {
  showOfferResult(videoWatchedPopup, videoWatched, videoWatchedText, std::move(message));
  celebrate(videoWatchedPopup);
  get<audio::Source>()->playOneShot(SuccessClip);
}

void AdsWatch::VideoNotAvailable() {
  showOfferResult(videoWatchedPopup, videoNotAvailble, videoWatchedText,
                  "Video not available!\nPlease try again later.");
  get<audio::Source>()->playOneShot(WrongSound);
}

}  // namespace brindlemoor
