#pragma once

#include "art/cast/people.h"
#include "scenes/levels/kinds.h"

namespace brindlemoor::scenes {

namespace things {
ThingBuilder person;
}
namespace sections {
SectionBuilder rider;
}

/// "farmer", "neighbour" or "rider"; the farmer when it is missing.
art::Person personOf(const data::Node& name);
/// Someone standing there, with a tool in hand if one is given.
scene::Object& addPerson(const LevelBuilder& level, const Pose& pose, art::Who who, std::optional<art::Tool> tool = {});

}  // namespace brindlemoor::scenes
