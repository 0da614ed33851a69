#pragma once

#include "flow/level/game_manager.h"
#include "playtest/level_play.h"
#include "support/game_test.h"
#include "support/process.h"

namespace brindlemoor {

/// The real gameplay scene with a shipped level in it, and the autoplayer to play it.
class LevelTest : public GameTest {
 protected:
  /// Starts a new application on a copy of the data in which that level's file holds `yaml`.
  void replaceLevel(int mode, int id, std::string_view yaml);
  /// The same with a short level in the meadow, to which `extra` adds keys.
  void usePlainLevel(int mode, int id, std::string_view extra = "");

  /// Runs a level's first frame, with the services of the splash and the menu. The player has 5000 coins.
  void openLevel(int mode, int id);
  /// Opens a level and gets past its intro and its panels, to where the player has the controls.
  void startLevel(int mode, int id);

  /// Has the autoplayer play until `condition` holds, and says whether it did in time.
  [[nodiscard]] bool playUntil(const std::function<bool()>& condition, float atMostSeconds = 300);
  /// The same, but it only closes ads and answers panels.
  [[nodiscard]] bool idleUntil(const std::function<bool()>& condition, float atMostSeconds = 300);

  static GameManager& driver() { return *GameManager::Instance; }
  static bool isWon() { return playtest::shownOutcome() == playtest::Outcome::Won; }
  static bool isLost() { return playtest::shownOutcome() == playtest::Outcome::Lost; }

  playtest::Autoplayer autoplayer;

 private:
  bool useSkillsUntil(playtest::Rank lastSkill, const std::function<bool()>& condition, float atMostSeconds);

  std::optional<TemporaryFolder> ownData;
};

}  // namespace brindlemoor
