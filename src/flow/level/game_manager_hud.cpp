// What the level driver does for the tasks, the modes and the reward screens.

#include <cctype>

#include "ads/ad_load.h"
#include "ads/ad_manager.h"
#include "flow/level/game_manager.h"
#include "platform/animal/animal.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "presentation/fade.h"
#include "presentation/music.h"
#include "presentation/sound.h"
#include "world/player/controls.h"

namespace brindlemoor {
namespace {

// Compared with `ID` alone, without the mode, so level 2 or 3 of whichever mode is being played
// matches.
constexpr int sprintLesson = 2, attackLesson = 3;

// Takes the name by value, so lower-casing changes just this copy. It is a substring test: "Sprint
// Fast" and "RUN" match, "Trot" does not. The cast matters because `std::tolower` is undefined for
// a negative `char`.
bool isRunningGait(std::string name) {
  for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return name.find("sprint") != name.npos || name.find("run") != name.npos;
}

}  // namespace

void GameManager::onFrame() {
  // Leaves the level without touching the time scale, which is why the level selection puts it
  // back to 1 on its first frame.
  if (input::held(input::Key::N)) scene::load(scene_names::levelSelection);
  if (input::held(input::Key::C)) playSecondTrack();
}

// Outside Free mode this does nothing, so `HideInfoBox` can call `ShowGameGUI` in each mode
// without a check of its own. `HealthBar` is left out on purpose of the list: the set-up and
// `LevelType` switch it by level.
void GameManager::showMeters(bool shown) {
  if (currentmode == ModeIndex::Free) scene::setActive({ThrustBar, FoodBar}, shown);
}

void GameManager::showMiniMap(bool shown) { MiniMap->get<animation::Animator>()->setBool("mapshow", shown); }

void GameManager::HideInfoBox() {
  InfoBox->setActive(false);
  ShowGameGUI();
}

// Depends on the order of the hierarchy: the canvas must be the second child of `Player`, and the
// image to empty the first child of the canvas's first child. Reordering the prefab breaks this
// without a compile error.
void GameManager::OffPlayerCanvas() {
  scene::Object& canvas = Player->child(1);
  canvas.setActive(false);
  canvas.child(0).child(0).get<ui::Image>()->setFillAmount(0);
}

void GameManager::fadein() { fade::Instance->fade_in = true; }

// Freezes the game under the text. Time stays at 0 until `endtutorial` runs, so whatever opens a
// lesson needs a matching call that ends it, such as `hideAttack` or `hidesprint`.
void GameManager::Starttutorial(const std::string& description) {
  StickHide();
  Controls::Instance->Hide();
  showMiniMap(false);
  time::setScale(0);
  tutorialdescription->getInChildren<ui::Text>()->setText(description);
  tutorialdescription->setActive(true);
}

void GameManager::endtutorial() {
  Controls::Instance->Show();
  time::setScale(1);
  showMiniMap(true);
  tutorialdescription->setActive(false);
}

// The level check comes first because `endtutorial` also restarts time and brings the controls
// back, which must not happen when an attack is made in some other level.
void GameManager::hideAttack() {
  if (ID != attackLesson) return;
  AttackArrow->setActive(false);
  endtutorial();
}

void GameManager::showsprint() {
  if (ID == sprintLesson) SprintArrow->setActive(true);
}

void GameManager::hidesprint() {
  if (ID != sprintLesson) return;
  SprintArrow->setActive(false);
  endtutorial();
}

// The argument is ignored: whatever value arrives, both of the canvas's first two children go off
// and time runs again.
void GameManager::TutorialFun(int) {
  ButtonClickSound();
  TutorialCanvas->object().child(0).setActive(false);
  TutorialCanvas->object().child(1).setActive(false);
  time::setScale(1);
}

void GameManager::Pause() {
  ButtonClickSound();
  AdManager::Instance->ShowMrecAd();
  // Time is stopped inside the callback and not before `ShowPanel`, because the ad break cannot
  // finish while time stands still. Moving `setScale(0)` up would leave the overlay waiting and
  // the pause box closed.
  AdLoad::Instance->ShowPanel(action([this] {
                                time::setScale(0);
                                PauseBox->setActive(true);
                                HideCanvas();
                              }),
                              false);
}

// Undoes what `Pause` left behind. The ad rectangle stays up for as long as the pause box is open,
// so it has to be taken down here.
void GameManager::Resume() {
  time::setScale(1);
  AdManager::Instance->HideMrecAd();
  ButtonClickSound();
  PauseBox->setActive(false);
  ShowCanvas();
}

void GameManager::ShowSetting() {
  ButtonClickSound();
  AdManager::Instance->ShowMrecAd();
  AdLoad::Instance->ShowPanel(action([this] {
                                HideCanvas();
                                SettingBox->setActive(true);
                              }),
                              false);
}

// Sets the time scale to 1 whatever it was before, though `ShowSetting` itself does not stop time.
void GameManager::ConfirmSetting() {
  AdManager::Instance->HideMrecAd();
  SettingBox->setActive(false);
  time::setScale(1);
  ButtonClickSound();
  ShowCanvas();
}

void GameManager::playSound(const audio::Clip& clip, float volume) const {
  playIfSoundOn(get<audio::Source>(), clip, volume);
}

// Just the value 0 has a sound; other values are ignored, and so is the call when there is no
// `SoundManager`.
void GameManager::Triggerthis(int e) {
  if (e == 0 && SoundManager::Instance) SoundManager::Instance->Play(SoundManager::Instance->All_Sounds->Coins);
}

// Assigns the clip and no more; `playSecondTrack` goes through `ChangeMusic` instead.
void GameManager::SetMusic(const audio::Clip& clip) {
  if (MusicOn::instance) MusicOn::instance->get<audio::Source>()->clip = clip;
}

void GameManager::playSecondTrack() {
  if (MusicOn::instance) MusicOn::instance->ChangeMusic(MusicOn::instance->newMusic);
}

void GameManager::ShowVideoNotAvailable() {
  showNotice("Video not available.\nPlease try again later.", VideoNotAvailable);
}

void GameManager::ShowNotEnoughCoins() { showNotice("Not Enough coins.\nPlease! Try again later.", NotEnoughCoins); }

// Shared by both notices. The picture goes to the pop-up's first child, which must therefore carry
// an image.
void GameManager::showNotice(std::string text, const ui::Sprite& picture) {
  WatchVideoPop->setActive(true);
  WatchVideoText->setText(std::move(text));
  WatchVideoPop->child(0).get<ui::Image>()->setSprite(picture);
}

void GameManager::ApplyRunSpeedReward() {
  if (!Player) return log::warning("Player reference is missing.");
  const auto runner = Player->get<animal::Animal>();
  if (!runner) return log::warning("The player has no animal component.");

  bool upgraded = false;
  // Goes through each speed set, so the gait is faster in whichever set is in use. With "Walk",
  // "Trot" and "Sprint" in a set, just "Sprint" changes.
  for (animal::SpeedSet& set : runner->speedSets) {
    for (animal::Speed& speed : set.speeds) {
      if (!isRunningGait(speed.name)) continue;
      // Fixed values are assigned, not added, so earning the reward twice gives the same speed as
      // earning it once.
      speed.vertical = 4;
      speed.animator = 0.9f;
      upgraded = true;
    }
  }
  upgraded ? log::info("Sprint speed upgraded successfully.") : log::warning("No sprint speed found to upgrade.");
}

}  // namespace brindlemoor
