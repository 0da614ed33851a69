#pragma once

#include "flow/level/game_manager.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {

/// Starts a new application one second into a level's intro.
GameManager& openLevel(Studio& studio, int mode, int id);
/// The same, past the intro and the info box.
GameManager& startPlaying(Studio& studio, int mode, int id);

/// Sits through the video that is starting, and closes it.
void watchVideo(Studio& studio);
/// From now on no video is to be had.
void takeAdsAway(Studio& studio);
void tap(Studio& studio, Vec2 point);

}  // namespace brindlemoor::playtest
