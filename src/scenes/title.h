#pragma once

namespace brindlemoor::scenes {

/// The game's name on a plain backdrop, with a button that quits.
void buildTitle();

}  // namespace brindlemoor::scenes
