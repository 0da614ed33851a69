#pragma once

#include <array>

#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

/// A reward point: a zone that offers something for a video.
class LevelReward : public scene::Component {
 public:
  enum class RewardType {
    ItemsReward,
    DressChange,
    HealthBooster,
    Permanentitem,
    RuningSpeed,
    RuningHumin,
    _2XReward,
    SpinWheel,
    MistryBox,
    CoinCage,
    CoinX,
    CashBriefcase,
    HealthRefilReward,
    RaceReward,
    Magnet,
  };
  /// By `RewardType`. With "_Reward" appended, each is the placement of its video.
  static constexpr std::array<std::string_view, 15> rewardNames{
      "ItemsReward", "DressChange",   "HealthBooster",     "Permanentitem", "RuningSpeed",
      "RuningHumin", "_2XReward",     "SpinWheel",         "MistryBox",     "CoinCage",
      "CoinX",       "CashBriefcase", "HealthRefilReward", "RaceReward",    "Magnet"};

  /// Starts the video.
  void Reward();
  void Cancel();
  void HealthBosst();
  void create_magnet();

  RewardType rewardType = RewardType::ItemsReward;
  Ref<scene::Object> Item;  ///< Optional; shown by every grant.
  render::MaterialPtr HorseMaterial, PentMaterial;
  Ref<render::SkinnedMeshRenderer> HorseSkin, Pent;  ///< Either may be empty.
  bool Permanentitem = false;                        ///< Once granted, it is owned for good under `ItemKey`.
  std::string ItemKey;
  scene::Objects OffItems;  ///< Switched off by every grant.
  scene::Objects OnItems;   ///< Switched on by `ItemsReward`.
  std::string Statement, AfterStatement;
  ui::Sprite Icon;
  Ref<scene::Object> Player;
  bool AutoReward = true;  ///< The video starts after 3 s; otherwise the game stops and waits for a choice.

 private:
  void onFirstFrame() override;
  void onTriggerEnter(scene::Object& other) override;
  void onTriggerExit(scene::Object& other) override;

  void stopWaiting();
  void grant();
  /// Answers whether the point is used up by it.
  bool grantOwnKind();
  void keepItem();
  void speedUpFarmer();
};

}  // namespace brindlemoor
