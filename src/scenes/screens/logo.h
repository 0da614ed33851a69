#pragma once

#include "scenes/theme/place.h"

namespace brindlemoor::scenes {

/// The game's name on an arch under a lucky horseshoe, about 1060 by 460 at scale 1.
scene::Object& addLogo(theme::Node parent, const theme::Place& place, float scale = 1);

}  // namespace brindlemoor::scenes
