#pragma once

#include "playtest/level_id.h"
#include "playtest/measures.h"
#include "playtest/trial.h"

namespace brindlemoor::playtest {

enum class Outcome { Won, Survived, Lost, Stuck, Error };

struct Result {
  Outcome outcome;
  double seconds = 0;  ///< Of game time.
  std::string detail;  ///< What was logged, or what was on the screen when it went wrong.
  Measures measures;   ///< From the level's first frame to its end.

  bool isGood() const { return outcome == Outcome::Won || outcome == Outcome::Survived; }
  /// "won 84.2 camera_inside_s=0.0 overlap_s=0.0", with the detail after it.
  std::string text() const;
};

/// Takes a new application past the splash and the menu into the first frame of a level, as the furthest that the
/// player has come, with coins enough for whatever it sells.
void openLevel(LevelId level, const std::function<void()>& runFrame);
void openLevel(Trial& trial, LevelId level);

/// The intro is over, its panels are answered and the player has the controls.
bool isInPlay();
/// Won or lost, once the panel that says so is up.
std::optional<Outcome> shownOutcome();

/// Has the autoplayer play the level that is open to its end; Free mode's for that many minutes.
Result playOpenLevel(Trial& trial, float freeMinutes = 25);
/// Opens a level and plays it. When `idle`, the autoplayer answers the panels and touches nothing else.
Result playLevel(Trial& trial, LevelId level, bool idle = false, float freeMinutes = 25);

}  // namespace brindlemoor::playtest
