/*
 * Builds the mode menu and the level grid from the game data and the saved progress, and stores
 * the choice before loading a scene. A mode button leads through `SelectMode` and an ad break to
 * `GenerateLevelButtons`, except in Free mode, which loads directly. Each tile then either starts
 * its level, offers to unlock it for a video, or stays locked. Tiles are fixed when built, so a
 * change in progress needs the grid to be built again.
 */
#include "flow/menus/level_selection.h"

#include "ads/watch_video.h"
#include "flow/menus/ad_break.h"
#include "flow/player_data.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "presentation/sound.h"
#include "presentation/ui_animation.h"

namespace brindlemoor {

void LevelSelection::onCreate() {
  Instance = this;
  audioSource = get<audio::Source>();
}

void LevelSelection::onFirstFrame() {
  // The key N leads here from a paused level too, and no ad break ends while time stands still.
  time::setScale(1);
  PlayerData::repair(*gameData);
  ModeUIButton();
}

void LevelSelection::ModeUIButton() {
  // The shorter list decides, so a mode without a button, or a button without a mode, is passed
  // over.
  const int modes = int(std::min(gameData->gameModes.size(), modeButton.size()));
  for (int mode = 0; mode < modes; ++mode) {
    ui::Button& button = *modeButton[mode];
    // Cleared first so that a second run does not leave a button with two listeners.
    button.listeners.clear();
    button.listeners.add(*this, [this, mode] { SelectMode(mode); });
    const bool unlocked = PlayerData::IsModeUnlocked(mode);
    if (unlocked) button.get<ui::Image>()->setSprite(gameData->gameModes[mode].modeButtonSprite);
    // Family opens whatever the saved progress says, so there is a mode to begin with. Its sprite
    // still changes only if it is recorded as unlocked.
    const bool open = unlocked || mode == ModeIndex::Family;
    button.object().child(0).setActive(!open);
    button.setInteractable(open);
  }
}

void LevelSelection::SelectMode(int modeIndex) {
  ButtonClickSound();
  ClearLevelButtons();
  ModesPanels->setActive(false);
  // Free mode has no grid to choose from, so level 0 is selected at once.
  if (modeIndex == ModeIndex::Free) {
    PlayerData::select(ModeIndex::Free, 0);
    return scene::load(scene_names::loading);
  }
  adBreak(*this, [this, modeIndex] {
    levelsPanels->setActive(true);
    GenerateLevelButtons(modeIndex);
  });
}

void LevelSelection::GenerateLevelButtons(int modeIndex) {
  ClearLevelButtons();
  levelSelectionTemplate->object().setActive(false);
  for (int level = 0; level < gameData->gameModes.at(modeIndex).levels.count; ++level) {
    scene::assemble([&] { instantiatedButtons.push_back(addLevelButton(modeIndex, level)); });
  }
}

// With the frontier at 4, tiles 0 to 4 start their level, tile 5 offers the skip and tiles from 6
// on are locked. Indexes count from 0 while names count from 1, so index 4 is "Level 5".
ui::Button& LevelSelection::addLevelButton(int mode, int level) {
  const Level& art = gameData->gameModes[mode].levels;
  const int frontier = PlayerData::CurrentLevelOfMode(mode);
  const scene::Object& original = levelSelectionTemplate->object();
  scene::Object& tile = scene::instantiate(original.source(), original.parent());
  tile.setName(fmt::format("Level {}", level + 1)).setActive(true);
  tile.get<ui::Image>()->setSprite(art.levelIcon.at(level));
  if (const Ref<ScaleAnimation> pulse = tile.get<ScaleAnimation>()) pulse->setEnabled(level == frontier);

  ui::Button& button = *tile.get<ui::Button>();
  scene::Object& mark = tile.child(0);
  mark.setActive(level > frontier);
  if (level <= frontier) {
    button.listeners.add(*this, [this, mode, level] { StartLevel(mode, level); });
  } else if (level - 1 == frontier) {
    mark.get<ui::Image>()->setSprite(art.SkipLevelImage);
    button.listeners.add(*this, [this, mode, level] { skipTo(mode, level); });
  } else {
    mark.get<ui::Image>()->setSprite(art.lockImage);
    button.setInteractable(false);
  }
  return button;
}

void LevelSelection::skipTo(int mode, int level) {
  // Only the tile just past the frontier gets here, so a single step of progress is enough to
  // reach `level`. The grid is rebuilt to move the marks along.
  const auto unlock = [this, mode, level] {
    PlayerData::IncrementLevel(mode);
    PlayerData::select(mode, level);
    GenerateLevelButtons(mode);
  };
  WatchVideo::WatchRewardedVideo("SkipLevelSelection_Reward", action(unlock),
                                 action([this] { VideoNotAvailble->setActive(true); }));
}

void LevelSelection::ClearLevelButtons() {
  // The exchange empties the member before the loop, so it holds no reference to a destroyed
  // button.
  for (const Ref<ui::Button>& button : std::exchange(instantiatedButtons, {})) {
    // Until the frame ends it would still take up a cell of the grid.
    button->object().setActive(false);
    button->object().destroy();
  }
}

void LevelSelection::StartLevel(int modeIndex, int levelIndex) {
  ButtonClickSound();
  // Saved before the load because the level driver reads its mode and level from the store.
  PlayerData::select(modeIndex, levelIndex);
  scene::load(scene_names::loading);
}

void LevelSelection::Back_TO_Mode() {
  ButtonClickSound();
  adBreak(*this, [this] {
    levelsPanels->setActive(false);
    ModesPanels->setActive(true);
  });
}

void LevelSelection::Back_TO_Inapp() {
  ButtonClickSound();
  adBreakIntoScene(*this, [this] {
    scene::load(scene_names::playerStore);
    ModesPanels->setActive(false);
  });
}

void LevelSelection::ButtonClickSound() { playIfSoundOn(audioSource, ButtonClick); }

}  // namespace brindlemoor
