/*
 * Unlocks the farm, free and racing modes, each after its own number of videos. A button method
 * builds the offer and hands it to watchFor, which plays the click and asks for the video; when
 * the count is reached, unlock saves the mode, refreshes the level selection and shows the popup.
 * Progress is kept in the store and copied to this component's fields through each offer's mirror.
 */
#include "economy/offers/mode_offers.h"

#include "flow/menus/level_selection.h"
#include "flow/player_data.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace brindlemoor {

// These three builders are not const because the mirror needs a writable pointer to a field. The
// count is written through it after a video too, so the component has to exist by then.
VideoCount UnlockOnVideo::farmOffer() {
  return {.placement = "UnlockFarmMode_Reward",
          .counterKey = "TotalWatchedAdventureModeVideo",
          .needed = totalVideoFarmMode,
          .label = FarmModeVideoText,
          .mirror = &totalWatchedAdventureModeVideo};
}

VideoCount UnlockOnVideo::freeOffer() {
  return {.placement = "UnlockFreeMode_Reward",
          .counterKey = "TotalWatchedFreeModeVideo",
          .needed = totalVideoFreeMode,
          .label = freeModeVideoText,
          .mirror = &totalWatchedFreeModeVideo};
}

VideoCount UnlockOnVideo::racingOffer() {
  // The analytics have always counted this offer under the thirst refill's name.
  return {.placement = "RefillThirst_Reward",
          .counterKey = "TotalWatchedRacingModeVideo",
          .needed = totalVideoRacingMode,
          .label = RacingVideoText,
          .mirror = &totalWatchedRacingModeVideo};
}

void UnlockOnVideo::onFirstFrame() {
  // Every later method plays sounds through this reference, so it is fetched before a button can
  // be used.
  audioSource = get<audio::Source>();
  for (const VideoCount& offer : {farmOffer(), freeOffer(), racingOffer()}) offer.showProgress();
}

void UnlockOnVideo::UnlockFarmMode() {
  watchFor(farmOffer(), ModeIndex::Farm, "Congratulations!\nYou have unlocked Farm Mode");
}

void UnlockOnVideo::UnlockFreeMode() {
  watchFor(freeOffer(), ModeIndex::Free, "Congratulations!\n You have unlocked Free Mode");
}

void UnlockOnVideo::UnlockRacingMode() {
  watchFor(racingOffer(), ModeIndex::Race, "Congratulations!\nYou have unlocked Racing Mode");
}

void UnlockOnVideo::watchFor(const VideoCount& offer, int mode, const char* message) {
  audioSource->playOneShot(ButtonClips);
  const auto grant = [this, mode, message] { unlock(mode, message); };
  offer.watch(*this, grant, action(&UnlockOnVideo::VideoNotAvailable));
}

void UnlockOnVideo::unlock(int mode, const char* message) {
  // Saved before the check below, so that the mode just won is included: with Farm and Free
  // already open, winning Race completes the set.
  store::set(PlayerData::Modes.at(mode), 1);
  audioSource->playOneShot(RewardClips);
  if (std::ranges::all_of(std::array{ModeIndex::Farm, ModeIndex::Free, ModeIndex::Race}, PlayerData::IsModeUnlocked)) {
    // The same key that the menu's offer for all modes writes. With nothing left to unlock, the
    // button for all of them is disabled.
    store::set(allModesUnlockedKey, 1);
    UnlockAllModes->setInteractable(false);
  }
  LevelSelection::Instance->ModeUIButton();
  showOfferResult(videoWatchedPopup, videoWatched, videoWatchedText, message);
  celebrate(videoWatchedPopup);
}

void UnlockOnVideo::VideoNotAvailable() {
  showOfferResult(videoWatchedPopup, videoNotAvailable, videoWatchedText,
                  "<b><color=#FF0000>Video not available!</color></b>\n<color=#682E05>Please try again later.</color>");
  audioSource->playOneShot(ErrorClips);
}

}  // namespace brindlemoor
