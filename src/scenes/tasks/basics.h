#pragma once

#include "art/sound/sounds.h"
#include "scenes/levels/kinds.h"

// What any level can use. docs/levels.md describes their keys.

namespace brindlemoor {
class Camera_chkpoint;
class EatObject;
}  // namespace brindlemoor
namespace brindlemoor::animal {
class AiControl;
}

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder checkpoint, eat, drink, lesson, switchThings, shot, outro;
}
namespace things {
ThingBuilder prop, animal, effect, shallows;
}
namespace sections {
SectionBuilder coins;
}

/// What `tasks::checkpoint` and `tasks::eat` build, for kinds that add to them.
Camera_chkpoint& addCheckpoint(LevelBuilder& level, const data::Node& entry);
EatObject& addMeal(LevelBuilder& level, const data::Node& entry, bool isDrink);
/// Has the player's animal stand still while it acts.
void holdAnimalDuring(Camera_chkpoint& task, LevelBuilder& level);
/// A coin that can be picked up, as a child of `parent`.
scene::Object& addPickUpCoin(scene::Object& parent, Vec3 position);
/// Makes a dressed animal one of the family, keeping `gap` metres behind its leader.
animal::AiControl& addFollower(scene::Object& dressed, art::Species species, scene::Object& leader, float gap);

art::Species speciesOf(const data::Node& name);
/// The name of one of the game's sounds; no clip when it is missing.
audio::Clip soundOf(const data::Node& name);

}  // namespace brindlemoor::scenes
