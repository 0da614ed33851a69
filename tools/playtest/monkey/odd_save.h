#pragma once

#include "platform/math/random.h"
#include "platform/store/saved_game.h"

namespace brindlemoor::playtest {

/// A saved game in which the keys that the game knows hold negative, huge or otherwise unlikely values.
std::shared_ptr<store::MemoryStorage> oddSave(math::Random& random);

}  // namespace brindlemoor::playtest
