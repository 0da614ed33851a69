#pragma once

#include "platform/render/camera.h"

// The live pictures behind the screens.

namespace brindlemoor::scenes {

/// A camera with that field of view at 16:9, which on a narrower screen sees more above and below, not less beside.
render::Camera& addScreenCamera(float fieldOfView);

/// The player's horse and its family in the paddock, right of the middle, with the farm behind them.
void addFamilyView();
/// The valley from above the river.
void addValleyView();
/// The player's horse and the foal at a gallop, followed from the side.
void addGallopView();

}  // namespace brindlemoor::scenes
