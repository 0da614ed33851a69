#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

class GameManager;

/// A zone that stops the game to offer the coin magnet for a video.
class MagnetPickup : public scene::Component {
 public:
  void create_magnet();
  /// Closes the popup and lets the game run.
  void Later();

  Ref<scene::Object> Rewardpopup;
  Ref<ui::Button> b_watchvideo, b_later;
  Ref<scene::Object> player;
  std::string Statement;
  ui::Sprite Icon;
  Ref<ui::Text> statment_txt;
  Ref<ui::Image> iconplace;

 private:
  void onTriggerEnter(scene::Object& other) override;
  void onTriggerExit(scene::Object& other) override;
  void clearButtons();
};

/// A zone that offers the farmer a mate for his horse, for coins or for a video.
class PurchaseMate : public scene::Component {
 public:
  static constexpr int price = 500;

  /// Does nothing when the balance is too low.
  void Purcase();
  void PurchaseVideo();

  Ref<scene::Object> Popup, AI, next;

 private:
  void onTriggerEnter(scene::Object& other) override;
  void onTriggerExit(scene::Object& other) override;
  void grant();
};

/// On the success panel: offers to double the level's coins before the player goes on.
class JobDon : public scene::Component {
 public:
  void DoubleCOins();
  void Collected();
  void Nothanks();
  void ShowVideoNotAvailable();

  Ref<scene::Object> GoodDon_Popup, LevelComplete_Popup;
  Ref<ui::Image> WatchVideoPanel;
  Ref<ui::Text> MessageBox;
  ui::Sprite Congratulation, VideoNotAvailable;
  Ref<ui::Text> LevelScoreTxt, LevelScoreTxt_2;
  Ref<scene::Object> CoinsBar;
  Ref<GameManager> GM;

 private:
  void onEnable() override;
  void showReward(int coins);
  void showOutcome(std::string message, const ui::Sprite& picture);
};

}  // namespace brindlemoor
