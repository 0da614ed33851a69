/*
 * Photographs the survival meters and a fight by driving the loaded gameplay scene directly: it
 * writes the hunger and thirst values, clicks the attack buttons and deals damage to the player.
 * The pictures come from one continuous session, so each starts from the state the one before it
 * left.
 */
#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "modes/fight/enemy_health.h"
#include "modes/fight/player_health.h"
#include "modes/survival/survival_manager.h"
#include "playtest/pictures/studio.h"
#include "scenes/screens/services.h"

namespace brindlemoor::playtest {
namespace {

void photographSurvival(Studio& studio) {
  scene::assemble(scenes::addAdServices);
  PlayerData::select(ModeIndex::Free, 0);
  scene::load(scene_names::gameplay);
  studio.run(9);
  GameManager& driver = *GameManager::Instance;
  driver.InfoOK();

  SurvivalManager& meters = *SurvivalManager::Instance;
  meters.currentHunger = meters.currentThirst = 12;
  studio.run(1);
  studio.save("warnings");
  meters.currentThirst = 0;
  studio.run(1);
  studio.save("empty");
  meters.RefillHunger(100, true);
  meters.RefillThirst(100, true);
  studio.run(3);
  studio.save("refilled");

  // Puts the enemy six units along the player's own z axis, so that the attacks below have
  // something near to act on.
  scene::find<EnemyHealth>()->object().setPosition(driver.Player->toWorld({0, 0, 6}));
  studio.run(2);
  driver.Animal_btns[GameManager::Slot::attack]->get<ui::Button>()->click();
  studio.run(0.3f);
  studio.save("kick");
  driver.Animal_btns[GameManager::Slot::specialAttacks]->getInChildren<ui::Button>()->click();
  studio.run(1.9f);
  studio.save("special-attack");
  driver.Player->get<PlayerHealthBehaviour>()->TakeDamage(100);
  studio.run(1.5f);
  studio.save("fallen");
}

const PictureTopic topic("survival", photographSurvival);

}  // namespace
}  // namespace brindlemoor::playtest
