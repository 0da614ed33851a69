#pragma once

#include "scenes/levels/kinds.h"

// The grounds of Race mode. Each section brings its venue, its horse, its controls and its rules.

namespace brindlemoor::scenes::sections {

SectionBuilder racecourse, arena;

}  // namespace brindlemoor::scenes::sections
