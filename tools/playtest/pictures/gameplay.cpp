/*
 * Brings the game to a known point and then acts on it as a player would, for the picture topics
 * that need a running level. The level is selected before the gameplay scene loads, so the scene
 * starts with that choice. Waits step frame by frame until the game reports the state they need.
 */
#include "playtest/pictures/gameplay.h"

#include "flow/player_data.h"
#include "platform/adverts/overlay.h"
#include "platform/consent/local_provider.h"
#include "scenes/screens/services.h"

namespace brindlemoor::playtest {

GameManager& openLevel(Studio& studio, int mode, int id) {
  // Fresh providers undo an earlier takeAdsAway, which would otherwise last beyond the restart.
  studio.setup.providers = {};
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

void watchVideo(Studio& studio) {
  auto& overlay = scene::service<adverts::Overlay>();
  while (overlay.isCountingDown()) studio.step();
  if (const auto close = overlay.pointOf(adverts::Choice::Close)) tap(studio, *close);
}

void takeAdsAway(Studio& studio) { studio.setup.providers.consent->decision = consent::Decision::Declined; }

void tap(Studio& studio, Vec2 point) {
  input::send(input::Event::pointerDown(point));
  // The step between press and release gives the game a frame with the pointer down.
  studio.step();
  input::send(input::Event::pointerUp(point));
  studio.step();
}

}  // namespace brindlemoor::playtest
