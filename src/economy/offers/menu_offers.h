#pragma once

#include "economy/offers/video_count.h"
#include "platform/audio/clip.h"

namespace brindlemoor {

/// The menu's offers: coins, levels, modes, horses or everything, each for a number of videos.
class AdsWatch : public scene::Component {
 public:
  static inline Ref<AdsWatch> Instance;

  void Get500Coins();
  void Get1000Coins();
  void GetCoins(const std::string& coinType, int rewardAmount, int totalRequired, const Ref<ui::Text>& uiText);
  /// For a single video.
  void MenuGet1000Coins();
  void UnlockAllLevels();
  /// Makes no click sound, so it needs no main menu.
  void UnlockAllModes();
  void UnlockEverythingFunc();
  void UnlockAllPlayersFunc();

  void ShowPopup(std::string message);
  void VideoNotAvailable();

  Ref<ui::Image> videoWatchedPopup;  ///< Its first child carries an image and a confetti burst.
  Ref<ui::Text> videoWatchedText;
  ui::Sprite videoNotAvailble, videoWatched;
  Ref<ui::Text> For1000Coins, For500Coins, UnlockLevels, ModeVideoText, UnlockAllPlayersText, UnlockEverything;
  int TotalVideo1000Coins = 0, TotalVideo500Coins = 0, TotalVideoLevels = 0;
  int TotalVideoAllModes = 0, TotalVideoEverything = 0, TotalVideoAllPlayers = 0;
  audio::Clip WrongSound, SuccessClip;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
  VideoCount levelsOffer() const;
  VideoCount modesOffer() const;
  VideoCount everythingOffer() const;
  VideoCount playersOffer() const;
  void watchFor(const VideoCount& offer, std::function<void()> grant, std::string message);
};

}  // namespace brindlemoor
