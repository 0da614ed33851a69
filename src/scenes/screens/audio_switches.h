#pragma once

#include "presentation/music.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {

/// The music row and the sound row of a settings panel, 600 wide and from 100 to 370 below its top, bound to
/// `switches`.
void addAudioSwitches(theme::Node panel, AudioSwitches& switches);

}  // namespace brindlemoor::scenes
