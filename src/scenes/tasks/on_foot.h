#pragma once

#include "scenes/levels/kinds.h"

// The farmer on foot. docs/levels.md describes the keys.

namespace brindlemoor::scenes {

namespace sections {
SectionBuilder onFoot;
}
namespace tasks {
TaskBuilder mount, snack, enterCave, talk, mateOffer, treat, bandage, blowLeaves, finale;
}
namespace things {
ThingBuilder tool, laneFences, crowd;
}

/// The name of what keeps him from walking through the animal while it waits.
inline constexpr const char* animalBulk = "AnimalBulk";

/// The farmer, for an entry that only he can do.
scene::Object& farmerFor(const LevelBuilder& level, const data::Node& entry);
/// A hidden step that takes the controls away, fades, and switches `next` on when the screen is dark.
scene::Object& addBlackout(const LevelBuilder& level, scene::Object& next);
/// The name of a state of that model's animator.
std::string stateOf(const scene::Object& model, const data::Node& name, std::string_view fallback);

}  // namespace brindlemoor::scenes
