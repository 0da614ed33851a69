#pragma once

#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {

/// By `ModeIndex`.
const theme::Tone& modeTone(int mode);
/// A little scene with the mode's name and what is done in it.
ui::Sprite modeCardSprite(int mode);
/// A level's picture and number, in the colours of its mode.
ui::Sprite levelTileSprite(int mode, std::string emoji, int level);
/// How far from the middle of the screen the mode's card stands.
float modeCardX(int mode);
/// A locked card, named after its mode. Its first child is its lock mark.
ui::Button& addModeCard(theme::Node panel, int mode);
/// The ribbon under the banner.
ui::Text& addPageTitle(theme::Node page, std::string title);

}  // namespace brindlemoor::scenes
