#pragma once

#include <array>

#include "flow/names.h"

namespace brindlemoor {

struct GameData;

/// The player's progress, read from and written to the saved game at once.
class PlayerData {
 public:
  static constexpr std::array<const char*, ModeIndex::count> Levels{"FamilyModeLevels", "FarmModeLevels",
                                                                    "RaceModeLevels", "FreeModeLevels"};
  static constexpr std::array<const char*, ModeIndex::count> Modes{"FamilyMode", "FarmMode", "RaceMode", "FreeMode"};

  /// The mode's frontier: the highest level that the player may start.
  static int CurrentLevelOfMode(int modexIndex);
  static void IncrementLevel(int modexIndex);
  static bool IsModeUnlocked(int modeIndex);
  static void UnlockMode(int modeIndex);

  /// Chooses the level that the gameplay scene plays next.
  static void select(int mode, int level);
  /// Moves a saved selection or frontier that lies outside the game to the nearest valid one, with a warning.
  static void repair(const GameData& gameData);
};

/// A saved index into a table of `count` entries. One outside it is replaced by the nearest, with a warning.
int savedIndex(const char* key, int count);

}  // namespace brindlemoor
