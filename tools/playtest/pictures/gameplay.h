#pragma once

#include "flow/level/game_manager.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {

/// Starts a new application one second into a level's intro.
GameManager& openLevel(Studio& studio, int mode, int id);
/// The same, past the intro and the info box.
GameManager& startPlaying(Studio& studio, int mode, int id);

}  // namespace brindlemoor::playtest
