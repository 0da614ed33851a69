/*
 * Puts faulty or altered level files in place and checks what the game makes of them. A faulty
 * file must be reported as an error and send the player back to the level selection, while the
 * tiles of that selection fall back to their mode's icon when a file gives none. The files have to
 * be changed before the scene or the shared game data is loaded.
 */
#include "flow/player_data.h"
#include "platform/data/data.h"
#include "scenes/levels/catalogue.h"
#include "scenes/screens/mode_cards.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using LevelFile = LevelTest;

TEST_F(LevelFile, AWrongOneIsRefusedWithItsLineAndLeadsBackToTheLevelSelection) {
  struct Case {
    const char *extra, *message;
  };
  for (const auto& [extra, message] : {
           Case{"tasks: [checkpoint: {at: moon}]", "01.yaml:5: at: expected a place of valley.yaml"},
           {"tasks: [juggle: {at: yard}]", "01.yaml:5: juggle: expected one of the kinds checkpoint"},
           {"tasks: [checkpoint: {at: yard, colour: red}]", "01.yaml:5: unknown key"},
           {"tasks: [checkpoint: {at: yard, width: 900}]", "01.yaml:5: width"},
           {"tasks: [checkpoint: {at: [500, 0]}]", "expected a spot in the valley"},
           {"tasks: [checkpoint: {at: yard, show: [nobody]}]", "expected the name of a thing"},
           {"tasks: [switch: {}]", "cannot be the last"},
           {"requires: [Spaceship]", "01.yaml:6: requires: expected an item of economy.yaml"},
           {"weather: [", "01.yaml:"},
       }) {
    SCOPED_TRACE(extra);
    usePlainLevel(ModeIndex::Family, 1, extra);
    startAdServices();
    // The selection decides which level the gameplay scene builds, so it comes before the load.
    PlayerData::select(ModeIndex::Family, 1);
    scene::load(scene_names::gameplay);
    step(3);
    expectError(message);
    EXPECT_EQ(scene::activeName(), scene_names::levelSelection);
  }
}

/// The tiles of the level selection are made from every level's file, which are read on several threads at once.
using LevelTilesMadeOnThreads = LevelTest;

TEST_F(LevelTilesMadeOnThreads, ShowTheIconOfTheirOwnFileOrElseOfTheirMode) {
  replaceLevel(ModeIndex::Farm, 3, "icon: 🚩\n");
  replaceLevel(ModeIndex::Race, 2, "weather: [");
  const std::shared_ptr<const GameData> game = scenes::gameData();
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    for (int id = 0; id < scenes::modeInfos[mode].levelCount; ++id) {
      // The mode's icon stands unless the file yields another: for Race 2 the unclosed bracket
      // makes the load throw before the assignment.
      std::string icon = scenes::modeInfos[mode].icon;
      try {
        icon = data::load(scenes::levelFileName(mode, id))["icon"].text();
      } catch (const std::runtime_error&) {
      }
      EXPECT_EQ(game->gameModes[mode].levels.levelIcon[id], scenes::levelTileSprite(mode, icon, id)) << mode << id;
    }
  }
  // The loop works out its expectations from the same files, so these two name theirs outright:
  // the flag for Farm 3, the mode's icon for Race 2.
  EXPECT_EQ(game->gameModes[ModeIndex::Farm].levels.levelIcon[3], scenes::levelTileSprite(ModeIndex::Farm, "🚩", 3));
  EXPECT_EQ(game->gameModes[ModeIndex::Race].levels.levelIcon[2],
            scenes::levelTileSprite(ModeIndex::Race, scenes::modeInfos[ModeIndex::Race].icon, 2));
}

}  // namespace
}  // namespace brindlemoor
