/*
 * Puts levels into the game and has the autoplayer play them, one turn before each frame.
 * replaceLevel restarts the application, so it belongs before openLevel. playUntil and idleUntil
 * share one loop and differ only in the last skill the autoplayer may use.
 */
#include "support/level_test.h"

#include "scenes/levels/catalogue.h"

namespace brindlemoor {

using playtest::Rank;

void LevelTest::replaceLevel(int mode, int id, std::string_view yaml) {
  // The data is copied once for each test, so levels replaced earlier stay replaced and the
  // shipped files are left alone.
  if (!ownData) {
    std::filesystem::copy(setup.dataFolder, ownData.emplace().path, std::filesystem::copy_options::recursive);
    setup.dataFolder = ownData->path;
  }
  const std::filesystem::path file = setup.dataFolder / scenes::levelFileName(mode, id);
  std::filesystem::create_directories(file.parent_path());
  writeFile(file, yaml);
  // The application takes its setup when it is built, so the new folder and file need a new one.
  restart();
}

void LevelTest::usePlainLevel(int mode, int id, std::string_view extra) {
  std::string yaml = "instruction: Go.\nicon: 🚩\nspawn: {at: meadow, facing: 0}\nintro: [{over: meadow, seconds: 3}]\n";
  // Adds a task only if the extra text brings none, as the key would otherwise stand in the file
  // twice.
  if (extra.find("tasks:") == extra.npos) yaml += "tasks: [checkpoint: {at: meadow.west}]\n";
  replaceLevel(mode, id, yaml.append(extra));
}

void LevelTest::openLevel(int mode, int id) {
  // A fresh autoplayer carries nothing over from a level played before.
  autoplayer = {};
  autoplayer.lastSkill = Rank::Adverts;
  playtest::openLevel({mode, id}, [this] {
    autoplayer.play();
    step();
  });
}

void LevelTest::startLevel(int mode, int id) {
  openLevel(mode, id);
  ASSERT_TRUE(idleUntil(playtest::isInPlay, 60)) << autoplayer.view.describe();
}

bool LevelTest::playUntil(const std::function<bool()>& condition, float atMostSeconds) {
  return useSkillsUntil(Rank::Travelling, condition, atMostSeconds);
}

bool LevelTest::idleUntil(const std::function<bool()>& condition, float atMostSeconds) {
  return useSkillsUntil(Rank::Panels, condition, atMostSeconds);
}

bool LevelTest::useSkillsUntil(Rank lastSkill, const std::function<bool()>& condition, float atMostSeconds) {
  autoplayer.lastSkill = lastSkill;
  for (auto frames = std::lround(atMostSeconds / frameSeconds); frames > 0 && !condition(); --frames) {
    autoplayer.play();
    step();
  }
  // Lifts its fingers, so that the test has the controls to itself.
  autoplayer.hands.endTurn();
  return condition();
}

}  // namespace brindlemoor
