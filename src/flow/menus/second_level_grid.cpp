/*
 * Shows one mode's levels as a grid and lets the player start or skip them. The mode comes from
 * the store, where modeselection writes it before it calls InitializeLevels. Each step asks gridOf
 * for the fields of that mode, so the rest of the code needs no case per mode. The saved frontier
 * decides which levels are open, and a skip raises it by one and draws the grid again.
 */
#include "flow/menus/second_level_grid.h"

#include "ads/watch_video.h"
#include "flow/menus/second_mode_panel.h"
#include "flow/names.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

constexpr std::array frontierKeys{"SavedLevel_M1", "SavedLevel_M2", "SavedLevel_M3", "SavedLevel_M4"};
constexpr const char* highestLevel = "SavedLevel";

}  // namespace

void ScoreValueSet::ValueSet(int mode) {
  currentMode = mode;
  levelMode1 = store::get(frontierKeys[0]);
  levelMode2 = store::get(frontierKeys[1]);
  if (Value.empty()) return;
  // Only Family and Farm have a frontier here; other modes use position 0. With five positions, a
  // frontier of 7 takes the last one, Value[4]. The return above matters because an empty list
  // would give the clamp an upper bound of -1.
  const int level = mode == modeselection::Family ? levelMode1 : mode == modeselection::Farm ? levelMode2 : 0;
  Scroller->setValue(Value[std::clamp(level, 0, int(Value.size()) - 1)]);
}

void CLManager::onCreate() {
  Instance = this;
  audioSource = get<audio::Source>();
}

// The numbers follow modeselection::Mode, where 2 is Free and 3 is Race. ModeIndex has these two
// the other way round, so its names must not be used for these cases.
std::optional<CLManager::Grid> CLManager::gridOf(int mode) {
  switch (mode) {
    case 0: return Grid{levelID_M1, frontierKeys[0], Mode1Key, *levelPanel_Mode_1, LevelBtn_1};
    case 1: return Grid{levelID_M2, frontierKeys[1], Mode2Key, *levelPanel_Mode_2, LevelBtn_2};
    case 2: return Grid{levelID_M3, frontierKeys[2], Mode3Key, *levelPanel_Mode_3, LevelBtn_3};
    case 3: return Grid{levelID_M4, frontierKeys[3], Mode4Key, *levelPanel_Mode_4, LevelBtn_4};
    default: return {};
  }
}

void CLManager::InitializeLevels() {
  curruntmode = store::get(modeselection::modeKey);
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    // Every number below the count has a case in gridOf, so the result can be dereferenced
    // unchecked. The frontier is a reference, so assigning it below updates the levelID field
    // itself.
    const Grid grid = *gridOf(mode);
    grid.panel.object().setActive(false);
    grid.frontier = store::get(grid.frontierKey);
  }
  const std::optional<Grid> grid = gridOf(curruntmode);
  // For an unknown saved mode all panels stay hidden, as the loop has just left them.
  if (!grid) return;
  SetupMode(grid->buttons, levelIcons, grid->frontier);
  grid->panel.object().setActive(true);
  levelselection->get<ui::ScrollView>()->content = grid->panel.rect();
  if (curruntmode <= modeselection::Farm) scorelValueSet->ValueSet(curruntmode);
  if (curruntmode == modeselection::Race) log::info("racemode");
}

// With a savedLevel of 2, levels 0 to 2 show their icons, level 3 shows the lock and the skip
// mark, and later ones only the lock. There must be an icon for each open level, or at() throws.
void CLManager::SetupMode(const Buttons& buttons, const std::vector<ui::Sprite>& icons, int savedLevel) {
  for (int level = 0; level < std::ssize(buttons); ++level) {
    buttons[level]->get<ui::Image>()->setSprite(level > savedLevel ? lockImage : icons.at(level));
    buttons[level]->object().child(0).setActive(level - 1 == savedLevel);
  }
}

void CLManager::LevelSelect(int selectedLevel) {
  ButtonClick();
  const std::optional<Grid> grid = gridOf(curruntmode);
  // The frontier itself may be played: a saved 3 admits level 3 and refuses level 4.
  if (!grid || store::get(grid->frontierKey) < selectedLevel) return;
  store::set(grid->choiceKey, selectedLevel);
  scene::load(scene_names::loading);
}

void CLManager::SkipLevel() {
  ButtonClick();
  WatchVideo::WatchRewardedVideo("SkipLevelSelection_Reward", action(&CLManager::skip),
                                 action([this] { VideoNotAvailpopup->setActive(true); }));
}

void CLManager::skip() {
  if (const std::optional<Grid> grid = gridOf(curruntmode)) {
    // The sum is made in 64 bits so that the largest int cannot overflow. With ten buttons a
    // frontier of 8 becomes 9, but 9 stays, since there is no button 10.
    const std::int64_t next = std::int64_t(store::get(grid->frontierKey)) + 1;
    if (next >= 0 && next < std::ssize(grid->buttons)) {
      store::set(grid->frontierKey, int(next));
      store::flush();
    }
  }
  InitializeLevels();
}

void CLManager::reset() {
  store::eraseAll();
  scene::load(scene_names::secondLevelSelection);
}

void CLManager::ButtonClick() { playIfSoundOn(audioSource, Click); }

// The mode's key follows the level just finished, while the highest only rises. With both at 6,
// finishing level 2 sets the key to 3 and leaves the highest at 6.
void CLProgress::UpdateLevel(const std::string& key, int currentLevel) {
  const int next = currentLevel + 1;
  store::set(key, next);
  if (store::get(highestLevel) < next) store::set(highestLevel, next);
}

}  // namespace brindlemoor
