#pragma once

#include "scenes/tasks/basics.h"

// The work of the farm. docs/levels.md describes the keys.

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder hitch, load, unload, sow, water, fell, topple, build, housewarming, stray;
}
namespace things {
ThingBuilder crop, building;
}

/// A point with a button, at which the animal stands for `seconds` once that is pressed.
Camera_chkpoint& addChore(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                          const std::string& verb, float seconds);
/// A point with a button that, behind a fade, stands the animal on the point and switches `scene` on. Whatever starts
/// then must give the controls back.
Camera_chkpoint& addStagedChore(LevelBuilder& level, const data::Node& entry, const std::string& emoji,
                                const std::string& verb, scene::Object& scene);
/// Swings the view round at the press, since from behind the animal hides what is before it.
void watchFromTheSide(Camera_chkpoint& task, const LevelBuilder& level);
/// Has an object grow from nothing to its size, `delay` seconds after it is shown.
void popUp(scene::Object& object, float delay = 0, float seconds = 0.5f);
/// Has an object of even scale grow from nothing to its size as soon as it is shown, in at most a second.
void growIn(scene::Object& object, float seconds = 0.5f);
/// The thing of that name, which an earlier entry must have made; `otherwise` says which.
scene::Object& madeEarlier(const LevelBuilder& level, const data::Node& entry, const std::string& name,
                           std::string_view otherwise);
/// Whoever sits in the saddle; empty in a level without a rider.
Ref<scene::Object> riderOf(const LevelBuilder& level);

}  // namespace brindlemoor::scenes
