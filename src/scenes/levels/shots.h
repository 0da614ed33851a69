#pragma once

#include "scenes/levels/level_builder.h"

namespace brindlemoor {
class Cutscene_Manager;
}

namespace brindlemoor::scenes {

/// An active intro or outro from a list of shots, each of which circles a spot.
Cutscene_Manager& addCutIn(LevelBuilder& level, const data::Node& shots, int cutsceneType);

}  // namespace brindlemoor::scenes
