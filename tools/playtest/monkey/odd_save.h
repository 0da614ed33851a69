#pragma once

#include "platform/math/random.h"

namespace brindlemoor::playtest {

/// Gives some or all of the keys that the game knows negative, huge or otherwise unlikely values.
void fillSaveWithOddValues(math::Random& random);

}  // namespace brindlemoor::playtest
