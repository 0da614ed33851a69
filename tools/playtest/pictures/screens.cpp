/*
 * Goes through the menus by pressing buttons by name, as a player would, and saves what each step
 * shows. `open` starts a new application with chosen saved values, and a series of presses then
 * leads from screen to screen. A press works on whatever the last one left open, so within a
 * series the order matters: a popup has to be closed before the buttons behind it can be reached.
 */
#include "flow/menus/main_menu.h"
#include "flow/names.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/reach.h"
#include "playtest/pictures/gameplay.h"
#include "scenes/screens/services.h"

namespace brindlemoor::playtest {
namespace {

/// Presses the foremost button of that name, sits through any video, and waits for things to settle.
void press(Studio& studio, std::string_view name, float seconds = 1.6f) {
  std::optional<Vec2> point;
  for (const ui::ReachableButton& button : ui::reachableButtons()) {
    // The loop goes on after a match, so when several reachable buttons share a name, such as OK,
    // the last in the list is pressed.
    if (button.name == name) point = button.point;
  }
  // Stops the whole series, since the presses after a missed button would act on the wrong screen
  // and save misleading pictures.
  if (!point) throw std::runtime_error(fmt::format("no click reaches '{}'", name));
  tap(studio, *point);
  // Returns at once when no video is counting down, so it can follow any press.
  watchVideo(studio);
  studio.run(seconds);
}

void pressAndSave(Studio& studio, std::string_view button, std::string_view picture, float seconds = 1.6f) {
  press(studio, button, seconds);
  studio.save(picture);
}

/// A new application in that scene, with the banner up and these values saved.
void open(Studio& studio, const char* sceneName, const std::vector<std::pair<const char*, int>>& saved = {}) {
  // Undoes a takeAdsAway from an earlier series; within a series that choice lasts until the next
  // `open`.
  studio.setup.providers = {};
  studio.restart();
  scenes::addAdServices();
  // Stored after the restart and before the scene loads, so the scene finds these values when it
  // starts.
  for (const auto& [key, value] : saved) store::set(key, value);
  studio.run(1);
  scene::load(sceneName);
  studio.run(1.5f);
}

void photographMenu(Studio& studio) {
  studio.restart(scene_names::splash);
  studio.run(1.5f);
  studio.save("splash");

  open(studio, scene_names::mainMenu, {{"CollectedDay", 6}});
  pressAndSave(studio, "Day 7", "daily-horse");
  // Two days collected makes day 3 the one to take, just as 6 above leads to day 7.
  open(studio, scene_names::mainMenu, {{"CollectedDay", 2}});
  studio.save("daily");
  pressAndSave(studio, "Day 3", "daily-collected", 0.7f);
  pressAndSave(studio, "Double", "daily-doubled");
  pressAndSave(studio, "OK", "first-run", 3);
  pressAndSave(studio, "Store", "store-1");
  pressAndSave(studio, "Next", "store-2");
  press(studio, "Close");
  pressAndSave(studio, "Free Coins", "offer-granted", 0.6f);
  press(studio, "OK", 3);
  pressAndSave(studio, "Settings", "settings");
  pressAndSave(studio, "Reset", "reset");
  press(studio, "No");
  press(studio, "Done");
  pressAndSave(studio, "Exit", "exit");
  press(studio, "No");
  takeAdsAway(studio);
  pressAndSave(studio, "Free Coins", "offer-no-video");

  // The next day is set one ahead of today, so on day 40 it is 41. The openings above leave it
  // out, as they are there to show the daily rewards.
  open(studio, scene_names::mainMenu, {{keys::firstPlay, 1}, {"NextDay", device::today().dayOfYear + 1}});
  studio.save("main");
  MainMenu::Instance->show(MainMenu::Instance->NotAvailablePopup->object());
  studio.run(0.5f);
  studio.save("not-available");
}

void photographStable(Studio& studio) {
  // The coins must stay below the price of coat 5 for the first Buy to show the refusal, yet cover
  // the saddle bought later.
  open(studio, scene_names::playerStore, {{keys::coins, 900}});
  studio.save("first-run");
  pressAndSave(studio, "Coat 5", "coat-for-sale");
  pressAndSave(studio, "Buy", "too-dear");
  press(studio, "OK");
  pressAndSave(studio, "Coat 1", "coat-owned");
  press(studio, "Mane");
  pressAndSave(studio, "Mane 5", "mane");
  press(studio, "Tail");
  pressAndSave(studio, "Tail 7", "tail");
  press(studio, "Saddle");
  press(studio, "Saddle 3");
  pressAndSave(studio, "Buy", "saddle");
  pressAndSave(studio, "Free Coins", "coins");
  press(studio, "OK");
  takeAdsAway(studio);
  pressAndSave(studio, "Free Coins", "no-video");
}

void photographSelection(Studio& studio) {
  open(studio, scene_names::levelSelection);
  studio.save("modes-first-run");
  pressAndSave(studio, "Family", "levels-first-run", 2);
  // From here on the offers that need a video can only answer that there is none, which is what
  // the next pictures show.
  takeAdsAway(studio);
  pressAndSave(studio, "Level 2", "skip-no-video");
  press(studio, "OK");
  press(studio, "Back", 2);
  pressAndSave(studio, "Unlock Race", "mode-no-video");

  open(studio, scene_names::levelSelection,
       {{"ModeGuide", 1}, {"LevelGuide", 1}, {"RaceMode", 1}, {"RaceModeLevels", 7}, {"FamilyModeLevels", 12}});
  studio.save("modes");
  // Pressed twice, so the button must still be within reach after the first press; the second one
  // leads to the picture of the unlocked mode.
  press(studio, "Unlock Farm");
  pressAndSave(studio, "Unlock Farm", "mode-unlocked", 0.6f);
  press(studio, "OK");
  pressAndSave(studio, "Race", "race-levels");
  press(studio, "Back", 2);
  pressAndSave(studio, "Family", "family-levels");
  // A shorter wait than usual, to save the loading screen while it is still up.
  pressAndSave(studio, "Level 3", "loading", 1.2f);

  open(studio, scene_names::secondLevelSelection, {{"FarmMode", 1}, {"SavedLevel_M2", 8}});
  studio.save("second-modes");
  pressAndSave(studio, "Farm", "second-levels");
}

const PictureTopic menu("menu", photographMenu), stable("stable", photographStable);
const PictureTopic selection("selection", photographSelection);

}  // namespace
}  // namespace brindlemoor::playtest
