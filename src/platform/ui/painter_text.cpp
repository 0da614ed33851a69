/*
 * Lays out a styled string in a box and turns its letters into textured quads. Layout settles the
 * pens and the size that fits, then shadow, outline and fill are drawn as separate passes over the
 * same letters. Each glyph or emoji is fetched from the atlas at a whole pixel size, and its tile
 * is scaled back to units just before it becomes a quad.
 */
#include "platform/ui/atlas.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"

namespace brindlemoor::ui {
namespace {

/// In pixels; anything larger is stretched.
constexpr int largestGlyph = 320;
/// In ems.
constexpr float boldThickening = 0.018f, emojiHeight = 1.1f;

}  // namespace

// Opacity goes into the tint so that it also fades shadow, outline, emoji and letters with a
// colour of their own. With a colour alpha of 0.5, a shadow of alpha 0.8 is drawn at 0.4.
void Painter::text(std::string_view text, const Box& box, const TextStyle& style, Color color) {
  tintedText(text, box, style, color.withAlpha(1), colors::white.withAlpha(color.a));
}

void Painter::tintedText(std::string_view text, const Box& box, const TextStyle& style, Color color, Color tint) {
  if (text.empty() || style.size <= 0 || tint.a * state.alpha <= 0) return;
  TextLayout layout = layOutText(text, style, box, [this](char32_t code) { return atlas.advance(code); });
  // Only the baseline goes on the pixel grid: letters that jumped sideways would be spaced unevenly.
  for (Letter& letter : layout.letters) letter.pen.y = snapped(letter.pen).y;

  // Shadow offset and outline are given for the style's size, so they follow the size the layout
  // chose: 40 laid out at 30 gives 0.75, and an outline of 4 becomes 3.
  const float shrinking = layout.size / style.size;
  const auto drawLetter = [&](const Letter& letter, Vec2 offset, float thickening, Color ink) {
    if (letter.emoji) return;
    // Weight and bold are in ems and scale with the laid-out size instead; bold alone adds 0.9
    // units at size 50.
    const float extra = thickening * shrinking + (style.weight + (letter.bold ? boldThickening : 0)) * layout.size;
    glyph(Face::Text, letter.code, letter.pen + offset * shrinking + Vec2(style.weight * layout.size, 0), layout.size,
          extra, ink * tint);
  };
  if (style.shadowOffset != Vec2()) {
    for (const Letter& letter : layout.letters)
      drawLetter(letter, style.shadowOffset, style.outline, style.shadowColor);
  }
  if (style.outline > 0) {
    for (const Letter& letter : layout.letters) drawLetter(letter, {}, style.outline, style.outlineColor);
  }
  for (const Letter& letter : layout.letters) {
    drawLetter(letter, {}, 0, letter.color.value_or(color));
    if (!letter.emoji) continue;
    const Vec2 center = letter.pen + Vec2(emojiWidth, capitalHeight) * (layout.size / 2);
    emoji(letter.bytes, center, emojiHeight * layout.size, colors::white.withAlpha(tint.a));
  }
}

void Painter::emoji(std::string_view text, Vec2 center, float height, Color tint) {
  const Tile picture = atlas.emoji(text, std::max(int(std::lround(height * state.density)), 1), state.grey);
  if (!picture.page) return;
  // Height is measured without the tile's outermost pixel on each side: a tile 46 pixels high
  // drawn 22 units high gives 22 / 44 = 0.5 units a pixel.
  const float unitsPerPixel = height / picture.pixels.inset(1).size().y;
  const Vec2 corner = picture.pixels.min * unitsPerPixel;
  // The tile's corner is put on the pixel grid, not its centre; the corner is subtracted again
  // because tile() adds it.
  tile(picture, snapped(center + corner) - corner, unitsPerPixel, tint);
}

void Painter::glyph(Face face, char32_t code, Vec2 pen, float size, float thickening, Color color) {
  // A size of 200 at density 2 asks for 400 pixels, is made at 320, and each pixel then covers
  // 0.625 units.
  const int pixels = std::clamp(int(std::lround(size * state.density)), 1, largestGlyph);
  const float unitsPerPixel = size / float(pixels);
  tile(atlas.glyph(face, code, pixels, thickening / unitsPerPixel), pen, unitsPerPixel, color);
}

void Painter::tile(const Tile& tile, Vec2 origin, float unitsPerPixel, Color color) {
  const Box box{origin + tile.pixels.min * unitsPerPixel, origin + tile.pixels.max * unitsPerPixel};
  if (tile.page) quad(tile.page, box, tile.uv, {color, color});
}

}  // namespace brindlemoor::ui
