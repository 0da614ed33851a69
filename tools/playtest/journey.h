#pragma once

#include "playtest/level_play.h"

namespace brindlemoor::playtest {

/// Goes from no save, by the game's own buttons, through every level and for a minute into Free mode; or as far as
/// the levels have files. `report` is given a line for each. Answers with what went wrong, if anything did.
std::optional<std::string> makeJourney(const Trial::Options& options,
                                       const std::function<void(const std::string&)>& report);

}  // namespace brindlemoor::playtest
