/*
 * Keeps progress directly in the store, with no copy in memory, so every read sees the last write,
 * and a mode number outside the key tables makes at() throw.
 */
#include "flow/player_data.h"

#include "flow/game_data.h"
#include "platform/log/log.h"
#include "platform/store/store.h"

namespace brindlemoor {

int PlayerData::CurrentLevelOfMode(int modexIndex) { return store::get(Levels.at(modexIndex)); }

void PlayerData::IncrementLevel(int modexIndex) {
  store::set(Levels.at(modexIndex), CurrentLevelOfMode(modexIndex) + 1);
}

bool PlayerData::IsModeUnlocked(int modeIndex) { return store::get(Modes.at(modeIndex)) == 1; }

void PlayerData::UnlockMode(int modeIndex) {
  store::set(Modes.at(modeIndex), 1);
  // Whichever mode was unlocked; every way into a level selects its mode again.
  store::set(keys::selectedMode, ModeIndex::Farm);
}

void PlayerData::select(int mode, int level) {
  store::set(keys::selectedLevel, level);
  store::set(keys::selectedMode, mode);
}

void PlayerData::repair(const GameData& gameData) {
  const int modes = int(gameData.gameModes.size());
  for (int mode = 0; mode < modes; ++mode) savedIndex(Levels.at(mode), gameData.gameModes[mode].levels.count);
  // The mode is repaired first, and the valid index picks the level count. With four modes a saved
  // 7 becomes 3, and the level is then held within mode 3.
  savedIndex(keys::selectedLevel, gameData.gameModes.at(savedIndex(keys::selectedMode, modes)).levels.count);
}

int savedIndex(const char* key, int count) {
  const int saved = store::get(key);
  // For a count of 10, 12 becomes 9 and -1 becomes 0. The inner max keeps the range valid for an
  // empty table, which yields 0.
  const int valid = std::clamp(saved, 0, std::max(count - 1, 0));
  if (valid != saved) {
    log::warning("The saved {} is {}, which does not exist; using {}", key, saved, valid);
    store::set(key, valid);
  }
  return valid;
}

}  // namespace brindlemoor
