#pragma once

#include "scenes/gameplay/stage.h"

namespace brindlemoor::scenes {

/// Gives the player's animal its health and its attacks, and the level driver its count of enemies.
void addFighting(Stage& stage);
/// Swings the camera round whenever the standing player would hide one of the enemies below that object.
void addRingsideView(const Stage& stage, scene::Object& enemies);
/// Hunger and thirst, with their warnings and popups. They run only in Free mode, which shows their bars.
void addMeters(Stage& stage);

}  // namespace brindlemoor::scenes
