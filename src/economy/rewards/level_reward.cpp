/*
 * Runs a zone that offers one kind of reward for a video. Entering it fills the shared
 * RewardManager popup and either stops the game or, with AutoReward, starts a timer that asks for
 * the video by itself. Button and timer both lead to Reward, which requests the video, and a
 * watched one leads to grant. There grantOwnKind does what is special to the kind before the
 * common popup is shown. Leaving or cancelling ends the wait through stopWaiting.
 */
#include "economy/rewards/level_reward.h"

#include "economy/coins/pick_ups.h"
#include "economy/coins/score_manager.h"
#include "economy/rewards/reward_manager.h"
#include "flow/level/game_manager.h"
#include "modes/fight/player_health.h"
#include "modes/race/field_race.h"
#include "platform/physics/collider.h"
#include "platform/store/store.h"
#include "world/player/farmer.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {
namespace {

/// On, above or below whoever walked in, or else the level's player.
template <class T>
Ref<T> findOnPlayer(const Ref<scene::Object>& visitor) {
  // Takes the first match, so a component on the visitor wins over one on the level's player.
  // Either may be empty and is then skipped.
  for (const Ref<scene::Object>& player : {visitor, GameManager::Instance ? GameManager::Instance->Player : nullptr}) {
    if (!player) continue;
    if (const Ref<T> found = player->getInParents<T>()) return found;
    if (const Ref<T> found = player->getInChildren<T>()) return found;
  }
  return {};
}

/// Empty once the animal has died, which it may do while its video is starting.
Ref<PlayerHealthBehaviour> playerHealth() {
  const Ref<scene::Object>& player = GameManager::Instance->Player;
  return player ? player->get<PlayerHealthBehaviour>() : nullptr;
}

}  // namespace

// A permanent item that was won before is shown straight away, and the zone that offered it is
// switched off.
void LevelReward::onFirstFrame() {
  if (!Permanentitem || store::get(ItemKey) != 1) return;
  scene::setActive({Item}, true);
  object().setActive(false);
}

void LevelReward::onTriggerEnter(scene::Object& other) {
  if (!isFarmerOrAnimal(other)) return;
  Player = other;
  if (!RewardManager::Instance) return;
  RewardManager& popup = *RewardManager::Instance;
  popup.GetReward_Popup->setActive(true);
  popup.SetDetail(Statement, Icon);
  // The popup is shared between zones, so listeners of the previous one must go, or a click would
  // also claim that zone's reward.
  popup.b_WatchVideo->listeners.clear();
  popup.b_WatchVideo->listeners.add(*this, &LevelReward::Reward);
  popup.b_Cancle->listeners.clear();
  popup.b_Cancle->listeners.add(*this, &LevelReward::Cancel);
  popup.Subscribe();

  if (!AutoReward) {
    time::setScale(0);
  } else if (TimerManager::Instance) {
    // Removes an earlier registration first, so that Reward is called once when the timer ends,
    // even after several entries.
    stopWaiting();
    TimerManager::Instance->StartTimer(3);
    TimerManager::Instance->OnTimerEnded.add(*this, &LevelReward::Reward);
  }
  if (rewardType == RewardType::Magnet) get<physics::BoxCollider>()->setEnabled(false);
}

void LevelReward::onTriggerExit(scene::Object& other) {
  if (!isFarmerOrAnimal(other)) return;
  if (const Ref<RewardManager>& popup = RewardManager::Instance) {
    popup->GetReward_Popup->setActive(false);
    popup->b_WatchVideo->listeners.clear();
    popup->unSubscribe();
  }
  stopWaiting();
}

// Undoes whichever wait onTriggerEnter began. The time scale is touched only without AutoReward,
// since only then was the game stopped.
void LevelReward::stopWaiting() {
  if (!AutoReward) time::setScale(1);
  if (TimerManager::Instance) TimerManager::Instance->OnTimerEnded.remove(*this, &LevelReward::Reward);
}

void LevelReward::Cancel() {
  stopWaiting();
  RewardManager::Instance->GetReward_Popup->setActive(false);
}

void LevelReward::Reward() {
  // Comes before the request, so that a click while the timer runs does not lead to a second one
  // when it ends.
  stopWaiting();
  // The kind's number is the index into rewardNames, so the names must stay in the order of
  // RewardType. For a name "Magnet" the placement would be "Magnet_Reward".
  RewardManager::Instance->CallRewardedAd(action(&LevelReward::grant),
                                          fmt::format("{}_Reward", rewardNames.at(int(rewardType))));
}

void LevelReward::grant() {
  // Has to run before the text is set below, because some kinds replace AfterStatement. Switching
  // the object off does not end this method, so the remaining steps still run.
  if (grantOwnKind()) object().setActive(false);

  RewardManager& popup = *RewardManager::Instance;
  GameManager::Instance->FX_Reward();
  scene::setActive({Item, popup.PostReward_Popup}, true);
  popup.PostRewardtext->setText(AfterStatement);
  scene::setActive(OffItems, false);
  popup.unSubscribe();
  // Reward had let the game run again for the video; now it stops once more while the result popup
  // is open.
  if (!AutoReward) time::setScale(0);
}

// Returns whether the zone is used up and should be switched off. Kinds that return false leave it
// active after the grant.
bool LevelReward::grantOwnKind() {
  GameManager& driver = *GameManager::Instance;
  RewardManager& popup = *RewardManager::Instance;
  const auto openGame = [&](const Ref<scene::Object>& panel) {
    driver.FX_Reward();
    panel->setActive(true);
  };
  switch (rewardType) {
    case RewardType::ItemsReward:
      scene::setActive(OnItems, true);
      keepItem();
      return true;
    case RewardType::DressChange:
      if (HorseSkin) HorseSkin->setMaterial(HorseMaterial);
      if (Pent) Pent->setMaterial(PentMaterial);
      return true;
    case RewardType::HealthBooster: HealthBosst(); return true;
    // The zone stays on for now; once the key is saved, onFirstFrame hides it the next time the
    // scene is loaded.
    case RewardType::Permanentitem: keepItem(); return false;
    case RewardType::RuningSpeed:
      driver.ApplyRunSpeedReward();
      AfterStatement = "Sprint Speed Upgraded! 🚀";
      return true;
    case RewardType::RuningHumin: speedUpFarmer(); return true;
    // Has no effect of its own and gets just the common steps of grant.
    case RewardType::_2XReward: return false;
    case RewardType::SpinWheel: openGame(popup.Spin_Panel); return true;
    case RewardType::MistryBox: openGame(popup.MistryBox_Panel); return true;
    case RewardType::CoinCage: openGame(popup.CoinsCage_Panel); return true;
    case RewardType::CoinX:
      driver.FX_Reward();
      ScoreManager::instance->AddPoints(200);
      return true;
    case RewardType::CashBriefcase: ScoreManager::instance->AddPoints(250); return true;
    case RewardType::HealthRefilReward:
      if (const auto health = playerHealth()) health->RefillHealth(100);
      return false;
    case RewardType::RaceReward:
      driver.FX_Reward();
      RaceObject::Instance->OnEnableRace();
      return false;
    case RewardType::Magnet: create_magnet(); return true;
  }
  // Reached only by a value outside the listed kinds. Leaving out a default lets compilers warn
  // when a new kind is not handled.
  return false;
}

// Also called for ItemsReward, where the item is saved only if the zone is marked permanent.
void LevelReward::keepItem() {
  if (Permanentitem) store::set(ItemKey, 1);
}

void LevelReward::HealthBosst() {
  GameManager::Instance->FX_Reward();
  if (const auto health = playerHealth()) health->IsHealthLose = true;
  AfterStatement = "Boost complete! You're temporarily protected from all damage";
}

// Looks on the visitor's own object, without the search through parents and children that
// speedUpFarmer makes.
void LevelReward::create_magnet() {
  if (const auto magnet = Player ? Player->get<CoinMagnet>() : nullptr) magnet->ActivateMagnet();
}

void LevelReward::speedUpFarmer() {
  if (GameManager::Instance) GameManager::Instance->FX_Reward();
  const auto input = findOnPlayer<PlayerInputControllerC>(Player);
  const auto gait = findOnPlayer<PlayerAnimationC>(Player);
  if (input) input->sprintSpeed = 16;
  if (gait) gait->IsRun = true;
  // One of the two is enough to count as success; the warning is for a visitor and player that
  // have neither.
  if (input || gait) return;
  log::warning("[LevelReward] '{}': no human PlayerInputControllerC/PlayerAnimationC found for run-speed reward.",
               object().name());
}

}  // namespace brindlemoor
