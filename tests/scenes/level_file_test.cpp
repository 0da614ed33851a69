#include "flow/player_data.h"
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
    PlayerData::select(ModeIndex::Family, 1);
    scene::load(scene_names::gameplay);
    step(3);
    expectError(message);
    EXPECT_EQ(scene::activeName(), scene_names::levelSelection);
  }
}

}  // namespace
}  // namespace brindlemoor
