#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// The scene's countdown, on game time.
class TimerManager : public scene::Component {
 public:
  static inline Ref<TimerManager> Instance;

  void StartTimer(float duration);
  /// Raises nothing.
  void StopTimer() { isTimerRunning = false; }
  void ResetTimer() { StartTimer(timerDuration); }

  scene::Event<float> OnTimerUpdated;  ///< With the seconds that remain.
  scene::Event<> OnTimerEnded;
  float timerDuration = 0;
  float currentTime = 0;
  bool isTimerRunning = false;

 private:
  void onCreate() override;
  void onFrame() override;
};

/// Owns the popups and mini-game panels that a level's reward points share, and runs their videos.
class RewardManager : public scene::Component {
 public:
  static inline Ref<RewardManager> Instance;

  /// Asks for a video behind the loading mark, and runs `reward` if it is watched.
  void CallRewardedAd(scene::Action reward, std::string placement);
  void SetDetail(const std::string& statment, const ui::Sprite& icon);
  /// Has the popup's text follow the countdown, or no longer.
  void Subscribe();
  void unSubscribe();
  void ok() { time::setScale(1); }

  Ref<scene::Object> GetReward_Popup, VideoNotAvailable_Popup, PostReward_Popup, LoadingAd;
  Ref<ui::Button> b_WatchVideo, b_Cancle;
  Ref<ui::Text> PostRewardtext, popuptxt, TimerTxt;
  Ref<ui::Image> ItemIcon;
  Ref<scene::Object> MistryBox_Panel, CoinsCage_Panel, CoinsX_Panel, Spin_Panel;

 private:
  void onCreate() override;
  scene::Routine requestVideo(scene::Action reward, std::string placement);
  void showCountdown(float remaining);
  void logCountdownEnd() { log::info("Timer ended in RewardManager!"); }
};

}  // namespace brindlemoor
