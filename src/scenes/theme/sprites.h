#pragma once

// The game's look as sprites and text styles, for components that swap pictures and for pieces made by hand.

#include "platform/ui/sprite.h"
#include "scenes/theme/palette.h"

namespace brindlemoor::scenes::theme {

/// For ink on cream.
ui::TextStyle plainStyle(float size);
/// For light letters on anything, with an outline and a shadow.
ui::TextStyle outlinedStyle(float size, Color outline = palette::darkWood);

/// Cream in a wooden frame.
ui::Sprite panelSprite();
/// A light card that lies on a panel or on the scene.
ui::Sprite cardSprite(Color edge = palette::sand);
/// A hollow in a panel.
ui::Sprite wellSprite(float radius = 28);
/// A dark see-through pill behind light text.
ui::Sprite pillSprite(float radius = ui::Shape::round);
/// A glossy raised face. `ui::Shape::round` makes it a disc or a pill.
ui::Sprite buttonSprite(const Tone& tone, float radius = 34);
/// A round button with a glyph or an emoji on it.
ui::Sprite discSprite(const Tone& tone, ui::Icon icon);
ui::Sprite discSprite(const Tone& tone, std::string emoji);
/// A raised tile with an emoji, and a caption under it if there is one: a level, a mode, a tab.
ui::Sprite tileSprite(const Tone& tone, std::string emoji, std::string caption = {}, float captionSize = 44);

ui::Sprite coinSprite();
/// Says that a video pays for something. Best at 5 by 4.
ui::Sprite videoSprite();
ui::Sprite lockSprite();
ui::Sprite tickSprite();
/// White rays that fade outwards, to tint and spin behind a prize.
ui::Sprite raysSprite();
/// The panel of a message popup, with that emoji at its top.
ui::Sprite messageSprite(std::string emoji);

}  // namespace brindlemoor::scenes::theme
