#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// A coin for every tap until the time is up. Starts over at each showing.
class CoinCage : public scene::Component {
 public:
  Ref<ui::Button> fillButton;
  Ref<ui::Image> fillImage;
  Ref<ui::Text> timerText;  ///< Optional.
  Ref<scene::Object> popup, completePopup;
  Ref<ui::Text> popupText;
  scene::Template tapEffect;
  Ref<scene::Object> coinTarget;
  Ref<ui::Canvas> canvas;  ///< Needs no setting on a screen canvas, where a position is a pixel.
  float timeDuration = 15;
  float fillAmountPerClick = 0.1f;
  audio::Clip click;
  Ref<audio::Source> audioSource;  ///< Its own unless set.

  float currentTime = 0;
  bool isTimerRunning = false;
  int coinCount = 0;

 private:
  void onEnable() override;
  void onFrame() override;
  void showTime();
  void tap();
};

/// An arrow sweeps over a row of prizes until the player stops it. Starts over at each showing.
class CoinX : public scene::Component {
 public:
  static constexpr int multiplier = 500;

  void StartSpinning();
  /// With `Multiply`, after a video.
  void StopSpinning();

  Ref<scene::Object> arrow;
  scene::Objects rewardSegments;  ///< Siblings of the arrow, in their order along the bar.
  std::vector<int> rewardValues;
  Ref<scene::Object> CoinXPanel;
  Ref<ui::Button> stopButton;
  float arrowYOffset = 100;
  Ref<scene::Object> CompletePopup;
  Ref<ui::Text> Popup_txt;
  bool Multiply = false;

  bool isSpinning = false;
  tween::Tween spinningTween;
  int rewardAmount = 0;

 private:
  void onEnable() override;
  Vec3 placeOver(const Ref<scene::Object>& segment) const { return segment->localPosition() + math::up * arrowYOffset; }
  int payout() const { return rewardAmount * (Multiply ? multiplier : 1); }
  void halt();
  void popup();
};

/// A minute in which to gather the coins that it puts into the level. It starts at its first frame.
class CoinVault : public scene::Component {
 public:
  /// Does nothing while a run is going.
  void StartVaultTimer();

  Ref<ui::Image> Timer;
  Ref<ui::Text> TimerText;
  int totalTime = 60;
  Ref<scene::Object> EnableObject;   ///< Hidden during the run.
  Ref<scene::Object> DisableObject;  ///< Shown during the run.
  Ref<scene::Object> popupPanel;
  Ref<ui::Text> popupText;
  Ref<scene::Object> CoinVatsObjects;

  float currentTime = 0;
  bool isTimerRunning = false;
  int coinsBefore = 0;
  Color defaultTextColor;
  int lastSeconds = 4;

 private:
  void onFirstFrame() override;
  void showTime();
  scene::Routine countDown();
  scene::Routine report();
};

}  // namespace brindlemoor
