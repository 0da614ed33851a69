#pragma once

#include "platform/render/material.h"

namespace brindlemoor::art {

/// Skybox materials. Each brings its own sunlight and haze, chosen for the ambient intensity and fog it is shown with.
render::MaterialPtr sunnySky();
render::MaterialPtr nightSky();
/// Dark enough for fireworks, with the ground still lit warmly.
render::MaterialPtr eveningSky();
render::MaterialPtr cloudySky();
render::MaterialPtr dangerSky();

}  // namespace brindlemoor::art
