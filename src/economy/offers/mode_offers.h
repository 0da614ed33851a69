#pragma once

#include "economy/offers/video_count.h"
#include "platform/audio/source.h"

namespace brindlemoor {

namespace ui {
class Button;
}

/// The level selection's offers: each locked mode for a number of videos.
class UnlockOnVideo : public scene::Component {
 public:
  void UnlockFarmMode();
  void UnlockFreeMode();
  void UnlockRacingMode();

  Ref<ui::Text> FarmModeVideoText, freeModeVideoText, RacingVideoText;
  Ref<ui::Image> videoWatchedPopup;  ///< Its first child carries an image and a confetti burst.
  Ref<ui::Text> videoWatchedText;
  ui::Sprite videoNotAvailable, videoWatched;
  int totalVideoFarmMode = 0, totalVideoFreeMode = 0, totalVideoRacingMode = 0;
  Ref<ui::Button> UnlockAllModes;
  int totalWatchedAdventureModeVideo = 0, totalWatchedFreeModeVideo = 0, totalWatchedRacingModeVideo = 0;
  audio::Clip ErrorClips, RewardClips, ButtonClips;

 private:
  void onFirstFrame() override;
  VideoCount farmOffer();
  VideoCount freeOffer();
  VideoCount racingOffer();
  void watchFor(const VideoCount& offer, int mode, const char* message);
  void unlock(int mode, const char* message);
  void VideoNotAvailable();

  Ref<audio::Source> audioSource;
};

}  // namespace brindlemoor
