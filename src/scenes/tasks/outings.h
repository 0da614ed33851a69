#pragma once

#include "scenes/levels/kinds.h"

// What the horse does with its family and its friends. docs/levels.md describes their keys.

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder join, picnic, shakeTree, rescue, herd;
}

}  // namespace brindlemoor::scenes
