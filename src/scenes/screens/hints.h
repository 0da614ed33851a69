#pragma once

// What shows the player where to go next.

#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {

/// The large green "Play", which breathes.
ui::Button& addPlayButton(theme::Node parent, const theme::Place& place);

enum class Pointing { Up, Left, Right };
/// A bobbing hand whose finger is at `tip`, with a few words in a bubble `aside` from it. Starts hidden.
scene::Object& addHint(theme::Node parent, const theme::Place& tip, std::string words, const theme::Place& aside,
                       Pointing pointing = Pointing::Up);

/// Shows a hint, and dims what lies behind `panel`, the first time that the panel is up in a saved game. The next press
/// anywhere ends it; it blocks no click.
void addGuide(theme::Node panel, std::string key, scene::Object& hint);

}  // namespace brindlemoor::scenes
