/*
 * Sets a count of enemies by mode and level at the start, lowers it with each one beaten, and ends
 * the level when it reaches zero.
 */
#include "modes/fight/quest_game.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "platform/store/store.h"
#include "world/player/controls.h"

namespace brindlemoor {

void QuestGame::onFirstFrame() {
  currentmode = store::get(keys::selectedMode);
  LevelID = get<GameManager>()->ID;
  // Not taken from a list, as in the other modes.
  if (currentmode == ModeIndex::Free) value = 10000;
  if (currentmode == ModeIndex::Farm) value = int(QID_m2.at(LevelID).Enemies.size());
  if (currentmode == ModeIndex::Family) value = int(QID.at(LevelID).Enemies.size());
}

void QuestGame::RemaningEnemies() {
  --value;
  // A level that starts with one enemy goes from 1 straight to 0, and so shows no hint.
  if (value == 1) scene::setActive({hint()}, true);
  if (value > 0) return;
  get<TriggerScript>()->StayinParking();
  Controls::Instance->Hide();
}

Ref<scene::Object> QuestGame::hint() const {
  if (currentmode == ModeIndex::Farm && LevelID == 13) return gotofarmer;
  if (currentmode == ModeIndex::Family && LevelID == 9) return gotomate;
  if (currentmode == ModeIndex::Family && LevelID == 13) return eatgrass;
  return {};
}

}  // namespace brindlemoor
