#include "playtest/pictures/gameplay.h"

#include "flow/player_data.h"
#include "scenes/screens/services.h"

namespace brindlemoor::playtest {

GameManager& openLevel(Studio& studio, int mode, int id) {
  studio.restart();
  scene::assemble(scenes::addAdServices);
  PlayerData::select(mode, id);
  scene::load(scene_names::gameplay);
  studio.run(1);
  return *GameManager::Instance;
}

GameManager& startPlaying(Studio& studio, int mode, int id) {
  GameManager& driver = openLevel(studio, mode, id);
  while (!driver.InfoBox->activeSelf()) studio.step();
  driver.InfoOK();
  return driver;
}

}  // namespace brindlemoor::playtest
