#pragma once

#include "scenes/levels/kinds.h"

// Races across the valley. docs/levels.md describes their keys.

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder dash;
}
namespace sections {
/// Free mode's race, which a reward lays out through `RaceObject`.
SectionBuilder optionalDash;
}  // namespace sections

}  // namespace brindlemoor::scenes
