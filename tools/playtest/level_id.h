#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brindlemoor::playtest {

struct LevelId {
  int mode = 0;  ///< A `ModeIndex`.
  int id = 0;

  /// "family:3".
  std::string name() const;
  /// Whether it has a file among the shipped data.
  bool exists() const;
  bool operator==(const LevelId&) const = default;
};

/// Every level of the game, in the order in which a player meets them, with or without a file.
std::vector<LevelId> allLevels();
std::vector<LevelId> existingLevels();
/// The level "family:3", or the existing ones of "family". None for a word that is neither.
std::optional<std::vector<LevelId>> levelsNamed(std::string_view word);

}  // namespace brindlemoor::playtest
