#pragma once

#include <array>

#include "platform/audio/clip.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The menu's ladder of seven rewards, one a day.
class DailyReward : public scene::Component {
 public:
  /// The step after the last of these gives the coat `giftCoat`.
  static constexpr std::array coinsOfStep{200, 500, 800, 1000, 1500, 2000};
  static constexpr int giftCoat = 2;
  static constexpr const char* stepKey = "CollectedDay";

  void CollectReward(int dayToGet);
  /// Pays the day's coins again for a video. There is one try.
  void XDailyReward();
  void okayButton();
  void ButtonClickSound();

  float _WaitBeforeActivating = 0;
  Ref<ui::Image> RewardsPanel;
  Ref<ui::Text> RewardText;
  Ref<ui::Button> X_Reward;
  Ref<ui::Image> BlackPanel;
  std::vector<Ref<ui::Button>> dayRewardButton;
  Ref<ui::Image> RewardCollectedPanel;
  audio::Clip ButonClick;
  int Today = 0;    ///< The day of the year, from 1.
  int NextDay = 0;  ///< The day from which the next reward is due.
  Ref<ui::Image> MenuPanel;
  int TodayReward = 0;

 private:
  void onFirstFrame() override { startRoutine(offerIfDue()); }
  scene::Routine offerIfDue();
  bool isDue() const;
  void showLadder();

  int thisYear = 0;
};

}  // namespace brindlemoor
