// From the info box to the end of a level.

#include "ads/ad_manager.h"
#include "ads/store_links.h"
#include "ads/watch_video.h"
#include "economy/coins/score_manager.h"
#include "economy/store/item_requirments.h"
#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "modes/jump/jump_mode_manager.h"
#include "modes/race/race_mode_manager.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "world/player/controls.h"
#include "world/player/player_switching.h"

namespace brindlemoor {
namespace {

// Set to 1 on both ways to a following level, `OnNextLevelClick` and `skipToNextLevel`;
// `OnNextModeClick` leaves it as it is.
constexpr const char* wentOnKey = "tutroilValue";

}  // namespace

// Time stops here and stays stopped through the item pop-up too; `InfoOK` starts it again. The
// `player_chamger` is optional on a level's root.
void GameManager::ShowInfoBox() {
  if (const auto changer = currentLevel().lvl->get<player_chamger>()) changer->setEnabled(true);
  InfoBox->setActive(true);
  time::setScale(0);
}

void GameManager::ShowItemsRuquirments() {
  const auto items = currentLevel().lvl->get<ItemRequirments>();
  // Free mode, a level without the component and a level that requires nothing all skip the pop-up
  // and go straight into play.
  if (currentmode == ModeIndex::Free || !items || !items->IsItemRequired) return InfoOK();
  ItemRequirmentPop->setActive(true);
  HideInfoBox();
}

// The one way into play, reached directly from `ShowItemsRuquirments` or once its pop-up is done.
// It restores time first, then shows the controls by mode and level.
void GameManager::InfoOK() {
  const auto showAnimalControls = [this] {
    Controls::Instance->Show();
    showMiniMap(true);
  };
  time::setScale(1);
  ItemRequirmentPop->setActive(false);
  ButtonClickSound();
  HideInfoBox();
  ShowCanvas();

  switch (currentmode) {
    case ModeIndex::Family:
      // Levels 15 and 19 here, and 5 and 12 of Farm below, start without the animal controls and
      // the minimap.
      if (!isLevel(ModeIndex::Family, {15, 19})) showAnimalControls();
      LevelType();
      break;
    case ModeIndex::Farm:
      LevelType();
      if (!isLevel(ModeIndex::Farm, {5, 12})) showAnimalControls();
      break;
    case ModeIndex::Race:
      Controls::Instance->Playercontrols = true;
      LevelType();
      playSecondTrack();
      // Returns instead of breaking, because `setUpRaceLevel` put `Player` away and the races and
      // jump courses steer a player of their own. A `break` would bring the valley animal back.
      return;
    default: showAnimalControls();
  }
  Player->setActive(true);
  if (currentmode == ModeIndex::Free) Controls::Instance->specialAttackOn();
  FadeImage->setActive(true);
}

// The four flags follow `Slot`: attack, sprint, jump, special attacks. `CartLevel` with {false,
// true, false, false} thus leaves sprint alone on screen. The action and joystick slots are not
// touched, and `StickControl` changes nothing.
void GameManager::LevelType() {
  using enum level::LevelType;
  switch (currentLevel().levelType) {
    case Reguler: return showSlots({false, true, true, false});
    case IntroducingLevel: return showSlots({false, false, false, false});
    case CartLevel: return showSlots({false, true, false, false});
    case Fight:
      HealthBar->setActive(true);
      showSlots({true, true, true, true});
      return Controls::Instance->specialAttackOn();
    case Race: return RaceModeManager::Instance->RaceStarter_->setActive(true);
    case StickControl: return;
    case Jump:
      JumpModeManager::Instance->Player->alwaysForward = true;
      JumpModeManager::Instance->PlayerCam->setEnabled(true);
      return JumpModeManager::Instance->ShowUi();
  }
}

void GameManager::showSlots(std::initializer_list<bool> shown) {
  // Sets as many slots as there are flags, from slot 0 on. `at` throws if `Animal_btns` is shorter
  // than the list.
  for (std::size_t slot = 0; slot < shown.size(); ++slot) Animal_btns.at(slot)->setActive(shown.begin()[slot]);
}

// Picks the camera by level: the wagon's first child in the wagon levels, a separate camera in
// level 16 of Farm, and otherwise the first child of `Player` in the two animal modes. Child 0
// must stay the camera for this to work.
void GameManager::OnSuccessCam() {
  StickHide();
  HideCanvas();
  Animal_btns.at(Slot::joystick)->setActive(false);
  if (isLevel(ModeIndex::Family, {4}) || isLevel(ModeIndex::Farm, {1, 9, 17})) {
    playerwithwagon->child(0).setActive(true);
  } else if (isLevel(ModeIndex::Farm, {16})) {
    AI_player_Camera->object().setActive(true);
    Path_Camera->object().setActive(false);
  } else if (Player && (currentmode == ModeIndex::Family || currentmode == ModeIndex::Farm)) {
    Player->child(0).setActive(true);
  }
  IsLevelSucees = true;
  // With the player's animal dead there is no success camera to take over.
  if (Player) MainCamera->object().setActive(false);
  showMiniMap(false);
  // The lower-case `player` is an audio source, not the steered `Player`.
  if (player) player->setEnabled(false);
}

void GameManager::OffSuccessCam() {
  // By the ID alone, so the other wagon levels keep their success view.
  if (const Ref<scene::Object>& carrier = ID == 4 ? playerwithwagon : Player) carrier->child(0).setActive(false);
  MainCamera->object().setActive(true);
}

void GameManager::LevelCompleted() {
  // Passes for a win that `StayinParking` has already claimed, since `reach` accepts the same
  // result again. It is `isGameFinished` in `ShowSuccesspop` that keeps the reward to one payment.
  if (!reach(Result::Won)) return;
  logLevelEvent("Complete");
  IsLevelSucees = true;
  // Comparing `currentmode` with itself makes this a test of the ID alone, so it holds in each
  // mode. The success panel and the coins then wait for a later call of `ShowSuccesspop`.
  if (isLevel(currentmode, {5, 12, 18}) && store::get(keys::rated) != 1) return RateBox->setActive(true);
  ShowSuccesspop();
}

// Coins are paid for a replay too, but progress moves only from the frontier. With the frontier at
// 9, winning level 9 advances it, while winning level 4 again pays 200 and changes nothing else.
void GameManager::ShowSuccesspop() {
  if (std::exchange(isGameFinished, true)) return;
  playSound(Fx_SuccessClip);
  SP_NextLevelButton->listeners.add(*this, &GameManager::OnNextLevelClick);

  if (isFrontier() && leadsToNextMode()) {
    PlayerData::UnlockMode(currentmode + 1);
    ModeBox->setActive(true);
  } else {
    if (isFrontier() && !isLastOfMode()) PlayerData::IncrementLevel(currentmode);
    // The last level has no next one, so its success box comes without the button.
    SP_NextLevelButton->object().setActive(!isLastOfMode());
    SuccessBox->setActive(true);
  }
  BannerImage->setActive(true);
  ScoreManager::instance->AddPoints(levelReward);
  AdManager::Instance->ShowMrecAd();
  after(1, &GameManager::Adds);
}

bool GameManager::isFrontier() const { return ID == PlayerData::CurrentLevelOfMode(currentmode); }

// With a count of 20 the last ID is 19. An ID beyond the end counts as last as well.
bool GameManager::isLastOfMode() const { return ID >= gameData->gameModes.at(currentmode).levels.count - 1; }

bool GameManager::leadsToNextMode() const {
  const std::vector<GameMode>& all = gameData->gameModes;
  // The size is checked before the index: with four modes, mode 3 gives 4 < 4 and stops there.
  return isLastOfMode() && currentmode + 1 < int(all.size()) && all[currentmode + 1].isAvailable;
}

void GameManager::Adds() { AdManager::Instance->ShowInterstitialAd(); }

void GameManager::OnNextLevelClick() {
  store::set(wentOnKey, 1);
  // Stored without a range check; the success box offers the button only below the mode's last
  // level.
  store::set(keys::selectedLevel, ID + 1);
  scene::load(scene_names::loading);
}

void GameManager::OnNextModeClick() {
  PlayerData::select(currentmode + 1, 0);
  scene::load(scene_names::loading);
}

// The first result to arrive is kept. After Won, another Won returns true and a Lost returns
// false, so callers that must act once need a guard of their own. The refusal is logged the first
// time and silent after that.
bool GameManager::reach(Result reached) {
  if (result == Result::Open) result = reached;
  if (result == reached) return true;
  if (!std::exchange(toldOfIgnoredResult, true)) {
    log::info("The level was already {}; a later {} is ignored", result == Result::Won ? "won" : "lost",
              reached == Result::Won ? "win" : "loss");
  }
  return false;
}

void GameManager::ShowFailedBox() {
  // The loss is claimed at once and the panel follows 3 s later, so a win that comes in between is
  // refused.
  if (reach(Result::Lost)) after(3, &GameManager::FailedBox1);
}

void GameManager::FailedBox1() {
  FailedBox->object().setActive(true);
  AdManager::Instance->ShowMrecAd();
  AdManager::Instance->ShowInterstitialAd();
  HideCanvas();
}

void GameManager::SkipWindow() {
  if (FailedBox->enabled()) FailedBox->object().setActive(false);
  SkipBox->setActive(true);
  HideCanvas();
  CarCanvas->setEnabled(false);
}

void GameManager::SkipYes() {
  ButtonClickSound();
  SkipBox->setActive(false);
}

// `SkipYes` just clicks and closes the box; the skip itself starts in `SkipLevel`. Declining
// counts as a loss, and if the level was already lost the failure panel returns after 3 s.
void GameManager::SkipNO() {
  SkipYes();
  ShowFailedBox();
}

void GameManager::SkipLevel() {
  WatchVideo::WatchRewardedVideo("SkipLevelMainScene_Reward", action(&GameManager::skipToNextLevel),
                                 action(&GameManager::ShowVideoNotAvailable));
}

// Runs as the reward of the video. From level 4 with the frontier at 4, progress advances and
// level 5 is selected; from a mode's last level the next available mode opens at level 0. In other
// cases the selection stays and the same level loads again.
void GameManager::skipToNextLevel() {
  store::set(wentOnKey, 1);
  time::setScale(1);
  if (isFrontier() && !isLastOfMode()) {
    PlayerData::IncrementLevel(currentmode);
    store::set(keys::selectedLevel, ID + 1);
  } else if (isFrontier() && leadsToNextMode()) {
    PlayerData::UnlockMode(currentmode + 1);
    PlayerData::select(currentmode + 1, 0);
  }
  scene::load(scene_names::gameplay);
}

// The stored mode and level are left alone, so the selection is still this level.
void GameManager::Restart() {
  ButtonClickSound();
  scene::load(scene_names::loading);
}

void GameManager::Home() {
  ButtonClickSound();
  scene::load(scene_names::splash);
}

void GameManager::RateUs() {
  ButtonClickSound();
  device::openLink(store_links::gamePage());
}

}  // namespace brindlemoor
