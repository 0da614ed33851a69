#pragma once

// The small pictures that the atlas is filled with. Lengths are in pixels.

#include "platform/ui/fonts.h"

namespace brindlemoor::ui {

/// Without its clear border.
Stamp trimmed(const Stamp& stamp);
/// A white stamp, grown by `thickness` all round.
Stamp thickened(const Stamp& stamp, float thickness);
/// Averaged down to that height, to be drawn at its middle.
Stamp shrunk(const render::Bitmap& bitmap, int height);
void turnGrey(render::Bitmap& bitmap);
Color greyed(Color color);

/// The bottom left corner of a white rectangle, to be drawn at that corner; its last row and column go on for ever.
/// With a `thickness` it is only a line inside the edge. `blur` is how far the edge fades to each side.
Stamp roundCorner(float radius, float thickness, float blur);

}  // namespace brindlemoor::ui
