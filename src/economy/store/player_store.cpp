/*
 * Shows one coat at a time on the horse and sells it for coins or a video. CurrentObject is the
 * coat on show, and it decides the price, the buttons, the camera's view point and what a purchase
 * unlocks. Ownership is saved per coat and the selection under one key, so a coat can be on show
 * without being selected. Both purchases meet in unlockShownCoat(), which saves, selects and then
 * informs Customization if there is one.
 */
#include "economy/store/player_store.h"

#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "economy/store/customization.h"
#include "economy/store/outfit_keys.h"
#include "flow/menus/ad_break.h"
#include "flow/player_data.h"
#include "platform/render/camera.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

constexpr float cameraRate = 3;
constexpr int coinsForVideo = 500;

}  // namespace

void glideTowards(scene::Object& camera, const scene::Object& viewPoint, float rate) {
  // The share is taken of the distance still left, so the camera slows as it arrives. At rate 3
  // and a frame of 0.02 s it covers 0.06 of the rest.
  const float share = rate * time::delta();
  camera.setPose({math::lerp(camera.position(), viewPoint.position(), share),
                  math::lerp(camera.rotation(), viewPoint.rotation(), share)});
}

void InAppPurchase::onCreate() {
  PlayerMaterials.at(0)->setColor("_Color", {0.6f, 0.6f, 0.6f, 1});
  imagefade->setActive(true);
  Instance = this;
}

void InAppPurchase::onFirstFrame() {
  Set_selected_texture();
  MainPlayer->setActive(true);
  // The first coat is owned from the start. It is saved before PriceUIUpdate() so that its badge
  // is already hidden.
  store::set(PlayerKey.at(0), 1);
  UnlockButton->object().setActive(false);
  PriceUIUpdate();
}

void InAppPurchase::onFrame() { glideTowards(MainCamera->object(), ps.at(CurrentObject)->child(0), cameraRate); }

int InAppPurchase::selectedCoat() const { return savedIndex(selectedCoatKey, int(Playertextures.size())); }

bool InAppPurchase::ownsShownCoat() const { return store::get(PlayerKey.at(CurrentObject)) == 1; }

void InAppPurchase::Set_selected_texture() {
  update_image();
  // Writes to the shared material, replacing whatever coat NextButton() was showing.
  PlayerMaterials.at(0)->texture = Playertextures[selectedCoat()];
}

void InAppPurchase::update_image() { showOnly(PlayerTick_images, selectedCoat()); }

void InAppPurchase::showPrice(int coat) {
  showPriceUnlessOwned(*TexturePriceBar.at(coat), PlayerKey.at(coat), TexturePrice.at(coat));
}

void InAppPurchase::PriceUIUpdate() {
  // Runs over the keys, so the prices and badges need an entry for each key.
  for (int coat = 0; coat < std::ssize(PlayerKey); ++coat) showPrice(coat);
}

// Buying and selecting exclude each other: the two purchase buttons appear together, and the
// select button takes their place once the coat is owned.
void InAppPurchase::showOffer(bool forSale) {
  UnlockButton->object().setActive(forSale);
  Unlock_with_watch_video->object().setActive(forSale);
  Selectbtn->object().setActive(!forSale);
  showPrice(CurrentObject);
}

void InAppPurchase::NextButton(int index) {
  PlayButton->object().setActive(false);
  after(0.5f, &InAppPurchase::animationsplay);
  // Set before showOffer() and ownsShownCoat(), which both work on the coat on show.
  CurrentObject = index;
  MainPlayer->setPosition(ps.at(index)->position());
  PlayerMaterials.at(0)->texture = Playertextures.at(index);
  showOffer(!ownsShownCoat());
  if (ownsShownCoat()) return;
  // Replaces the listener left by an earlier coat, so that one tap asks for one video.
  Unlock_with_watch_video->listeners.clear();
  Unlock_with_watch_video->listeners.add(*this, &InAppPurchase::watch_video_to_unlock_player);
}

void InAppPurchase::TexturePlayer() {
  UnlockButton->object().setActive(!ownsShownCoat());
  PlayButton->object().setActive(ownsShownCoat());
  showPrice(CurrentObject);
}

void InAppPurchase::f_UnlockButton() {
  const int price = TexturePrice.at(CurrentObject);
  // Refuses before any coins are taken, so a failed purchase leaves the balance and the ownership
  // untouched.
  if (!ScoreManager::canAfford(price)) return refuse(*not_coin_canvas);
  ScoreManager::instance->Subpoint(price);
  unlockShownCoat();
}

void InAppPurchase::watch_video_to_unlock_player() {
  // The coat to unlock is not captured; CurrentObject is read when the reward runs.
  watchVideo("UnlockPlayerInapp_Reward", [this] { unlockShownCoat(); });
}

void InAppPurchase::unlockShownCoat() {
  // Saved before showOffer(), because the price badge is redrawn from the saved ownership.
  store::set(PlayerKey.at(CurrentObject), 1);
  showOffer(false);
  Select_player();
  get<audio::Source>()->playOneShot(Purchaseclip);
  // Customization may be absent, and the coat is already unlocked and selected by then.
  if (Customization::Instance) Customization::Instance->player_choosed();
}

void InAppPurchase::Select_player() {
  ButtonClickSound();
  store::set(PlayerKey.at(CurrentObject), 1);
  store::set(selectedCoatKey, CurrentObject);
  Selectbtn->object().setActive(false);
  // Moves the tick only after the new selection is saved, since it is read back from the store.
  update_image();
}

void InAppPurchase::Get1000() {
  watchVideo("Get500Coins_Reward", [this] {
    ScoreManager::instance->AddPoints(coinsForVideo);
    CollectCoins->setActive(true);
    get<audio::Source>()->playOneShot(Purchaseclip);
  });
}

// Wraps the reward for WatchVideo and gives every caller the same answer when no video can be had:
// the refusal sound and the popup.
void InAppPurchase::watchVideo(const char* placement, std::function<void()> reward) {
  WatchVideo::WatchRewardedVideo(placement, action(std::move(reward)), action([this] { refuse(*VideoNotAvailpopup); }));
}

void InAppPurchase::refuse(scene::Object& popup) {
  get<audio::Source>()->playOneShot(incorrectClip);
  popup.setActive(true);
}

void InAppPurchase::f_PlayButton() {
  log::info("play_btn{}", CurrentObject);
  adBreakIntoScene(*this, [] { scene::load(scene_names::levelSelection); });
}

void InAppPurchase::backtomenu() {
  ButtonClickSound();
  adBreakIntoScene(*this, [] { scene::load(scene_names::mainMenu); });
}

void InAppPurchase::ShowTarget(Ref<scene::Object> target) {
  ButtonClickSound();
  target->setActive(true);
}

void InAppPurchase::HideTarget(Ref<scene::Object> target) {
  ButtonClickSound();
  target->setActive(false);
}

void InAppPurchase::ButtonClickSound() { playIfSoundOn(get<audio::Source>(), ButtonSound, 0.5f); }

void InAppPurchase::animationsplay() {
  const Ref<audio::Source> source = get<audio::Source>();
  if (!source->isPlaying()) playIfSoundOn(source, Duck_sound, 0.5f);
}

}  // namespace brindlemoor
