#pragma once

#include "scenes/levels/kinds.h"

// Those who lead the way or wander about, and the tracks they leave. docs/levels.md describes their keys.

namespace brindlemoor {
class AI_bot_checkpoint;
class Patrol;
class Patrolling_AI_Bot;
}  // namespace brindlemoor

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder send, follow, seeOff, tracks, chase;
}
namespace things {
ThingBuilder rider, footprints, hens;
}

/// Makes a guide of a dressed animal or person, unless it is one. It is disabled until something sets it going.
Patrolling_AI_Bot& guideOn(scene::Object& dressed);
/// Adds a waypoint to the guide's way, and gives the hidden checkpoint that stands on it.
AI_bot_checkpoint& addGuideStop(LevelBuilder& level, Patrolling_AI_Bot& guide, const Pose& pose);

/// Walks a dressed object round the entry's `patrol` (spots), or about within `roam` metres, at its `speed`.
Patrol& addPatrol(LevelBuilder& level, scene::Object& walker, const data::Node& entry, float defaultSpeed = 1.2f);

}  // namespace brindlemoor::scenes
