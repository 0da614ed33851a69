#pragma once

#include "scenes/gameplay/stage.h"

namespace brindlemoor::scenes {

/// Gives the player's animal its health and its attacks, and the level driver its count of enemies.
void addFighting(Stage& stage);
/// Hunger and thirst, with their warnings and popups. They run only in Free mode, which shows their bars.
void addMeters(Stage& stage);

}  // namespace brindlemoor::scenes
