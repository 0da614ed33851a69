/*
 * Composes the theme's sprites and text styles from simple shapes, glyphs and emoji. Parts are
 * stacked with `with`, the later over the earlier, after `inset`, `within`, `scaled` or `pinned`
 * has set where they lie. Buttons, discs, tiles and the message medal share buttonSprite, and put
 * their pictures through onFace so that these sit in the middle of the raised face. Sprites meant
 * for one usual size carry it as their native size.
 */
#include "scenes/theme/sprites.h"

#include "platform/render/texture.h"
#include "platform/ui/rect.h"

namespace brindlemoor::scenes::theme {
namespace {

using ui::Shape;
using ui::Sprite;

/// How far a button's face stands above its lower edge.
constexpr float lip = 9;

Sprite gradient(Color top, Color bottom, float radius) {
  return Sprite::shape({.color = top, .bottomColor = bottom, .radius = radius});
}

/// A picture on the face of a button, which lies above the lip.
Sprite onFace(const Sprite& picture) { return picture.inset(0, lip, 0, 0); }

Sprite embossed(ui::Icon icon, const Tone& tone) {
  // The edge-coloured glyph is drawn twice, once 3 lower, to give the white one on top an outline
  // and some thickness.
  const Sprite edge = Sprite::icon(icon, tone.edge, 4, tone.edge);
  return edge.moved({0, -3}).with(edge).with(Sprite::icon(icon, colors::white, 0.6f, colors::white));
}

/// A flat round mark with a white rim.
Sprite seal(const Tone& tone, float radius = Shape::round) {
  return Sprite::shape({.color = tone.light,
                        .bottomColor = tone.dark,
                        .radius = radius,
                        .outline = 5,
                        .outlineColor = colors::white,
                        .shadow = 6,
                        .shadowOffset = {0, -3},
                        .shadowColor = palette::dusk.withAlpha(0.5f)});
}

}  // namespace

ui::TextStyle plainStyle(float size) { return {.size = size}; }

ui::TextStyle outlinedStyle(float size, Color outline) {
  // Outline and shadow grow with the letters: size 50 gives an outline of 4 and a shadow 3 below.
  // The shadow has the outline's colour, so the two read as one thick edge.
  return {.size = size,
          .weight = 0.014f,
          .outline = 1 + size * 0.06f,
          .outlineColor = outline,
          .shadowOffset = {0, -size * 0.06f},
          .shadowColor = outline};
}

Sprite panelSprite() {
  const Sprite frame = Sprite::shape({.color = tone::wood.light,
                                      .bottomColor = tone::wood.dark,
                                      .radius = 58,
                                      .outline = 6,
                                      .outlineColor = tone::wood.edge,
                                      .shadow = 24,
                                      .shadowOffset = {0, -14},
                                      .shadowColor = palette::dusk.withAlpha(0.45f)});
  const Sprite glint = Sprite::shape(
      {.color = colors::clear, .radius = 52, .outline = 4, .outlineColor = colors::white.withAlpha(0.25f)});
  const Sprite paper = Sprite::shape({.color = palette::cream,
                                      .bottomColor = palette::parchment,
                                      .radius = 36,
                                      .outline = 4,
                                      .outlineColor = Color::hex(0x8A5224)});
  // The glint's radius of 52 is the frame's 58 less its inset of 6, which keeps the two curves
  // parallel. Change them together.
  Sprite panel = frame.with(glint.inset(6)).with(paper.inset(24));
  const Sprite nail =
      Sprite::circle(tone::wood.edge).with(gradient(palette::cream, palette::gold, Shape::round).inset(2.5f));
  for (const Vec2& corner :
       {ui::anchor::topLeft, ui::anchor::topRight, ui::anchor::bottomLeft, ui::anchor::bottomRight}) {
    // The factor turns a corner's 0 into +27.5 and its 1 into -27.5, so each nail moves inwards:
    // the top right one goes 27.5 left and 27.5 down. Pinned parts have a fixed size, so nails
    // stay 15 across on a panel of any size.
    panel = panel.with(nail.pinned(corner, (1.0f - 2.0f * corner) * 27.5f, {15, 15}));
  }
  return panel;
}

Sprite cardSprite(Color edge) {
  return Sprite::shape({.color = colors::white,
                        .bottomColor = palette::cream,
                        .radius = 30,
                        .outline = 5,
                        .outlineColor = edge,
                        .shadow = 8,
                        .shadowColor = palette::darkWood.withAlpha(0.3f)});
}

Sprite wellSprite(float radius) {
  // The darker colour is at the top, the reverse of a raised face, which makes it look hollow.
  return Sprite::shape({.color = palette::sand,
                        .bottomColor = Color::hex(0xF3DBAA),
                        .radius = radius,
                        .outline = 3,
                        .outlineColor = Color::hex(0xD6B074)});
}

Sprite pillSprite(float radius) {
  return Sprite::shape({.color = palette::dusk.withAlpha(0.6f),
                        .radius = radius,
                        .outline = 3,
                        .outlineColor = palette::cream.withAlpha(0.55f)});
}

Sprite buttonSprite(const Tone& tone, float radius) {
  // The base shows as the button's lower edge, in a shade between the face's dark end and the
  // outline.
  const Sprite base = Sprite::shape({.color = math::lerp(tone.dark, tone.edge, 0.5f),
                                     .radius = radius,
                                     .outline = 4.5f,
                                     .outlineColor = tone.edge,
                                     .shadow = 8,
                                     .shadowColor = palette::dusk.withAlpha(0.35f)});
  // Inner layers have smaller radii to follow the outer curve: 34 gives 30 for the face and 24 for
  // the gloss. A radius below 10 would make the gloss's negative.
  const Sprite face = gradient(tone.light, tone.dark, radius - 4);
  const Sprite gloss =
      gradient(colors::white.withAlpha(radius >= Shape::round ? 0.3f : 0.42f), colors::white.withAlpha(0), radius - 10);
  // On a disc or pill the gloss is fainter and fades over nearly the whole face; on other buttons
  // it ends at half height.
  const Sprite shine = radius >= Shape::round ? gloss.within({0, 0.08f}, {1, 1}) : gloss.within({0, 0.5f}, {1, 1});
  // The face is inset by 4.5 all round and then raised by the lip, so 13.5 of the base shows below
  // it. On a button 124 high the face is 106 high.
  return base.with(onFace(face.with(shine.inset(6, 0, 6, 4)).inset(4.5f)));
}

Sprite discSprite(const Tone& tone, ui::Icon icon) {
  // The radius rounds the ends fully, so this is a disc only in a square place and a pill in a
  // wide one.
  return buttonSprite(tone, Shape::round).with(onFace(embossed(icon, tone).scaled(0.6f)));
}

Sprite discSprite(const Tone& tone, std::string emoji) {
  return buttonSprite(tone, Shape::round).with(onFace(Sprite::emoji(std::move(emoji)).scaled(0.64f)));
}

Sprite tileSprite(const Tone& tone, std::string emoji, std::string caption, float captionSize) {
  const Sprite picture = Sprite::emoji(std::move(emoji));
  // Without a caption the emoji is centred and `captionSize` has no effect. With one, the emoji
  // keeps to the part above 0.37 and the words to the part below 0.35.
  if (caption.empty()) return buttonSprite(tone).with(onFace(picture.scaled(0.66f)));
  const Sprite words = Sprite::text(std::move(caption), outlinedStyle(captionSize, tone.edge));
  return buttonSprite(tone).with(
      onFace(picture.within({0.1f, 0.37f}, {0.9f, 0.9f}).with(words.within({0.07f, 0.07f}, {0.93f, 0.35f}))));
}

Sprite coinSprite() {
  // The inner disc runs from dark down to light, against the ring around it, so the middle looks
  // pressed in. At 72 across, the ring is about 66 and the inner disc about 49.
  return Sprite::circle(tone::amber.edge)
      .with(gradient(Color::hex(0xFFEE8A), Color::hex(0xF7A81B), Shape::round).scaled(0.91f))
      .with(gradient(Color::hex(0xE8920F), Color::hex(0xFFC62E), Shape::round).scaled(0.68f))
      .with(Sprite::icon(ui::Icon::Star, Color::hex(0xFFF4B0)).scaled(0.58f))
      .withNativeSize({72, 72});
}

Sprite videoSprite() {
  const Sprite card = seal(tone::purple, 16).with(Sprite::icon(ui::Icon::Play).scaled(0.85f));
  return card.withNativeSize({80, 64});
}

Sprite lockSprite() {
  return seal(tone::wood).with(Sprite::icon(ui::Icon::Lock).scaled(0.58f)).withNativeSize({80, 80});
}

Sprite tickSprite() {
  return seal(tone::green)
      .with(Sprite::icon(ui::Icon::Check, colors::white, 2, colors::white).scaled(0.62f))
      .withNativeSize({72, 72});
}

Sprite raysSprite() {
  // Must be a whole number, or a seam would show on the left, where the angle jumps from pi to
  // -pi.
  constexpr int rays = 12;
  return Sprite::picture(render::paintTexture(384, 384, [](Vec2 uv) {
    const Vec2 point = uv * 2.0f - 1.0f;
    // The sine is positive 12 times in a turn, so each ray and each gap spans 15 degrees. The
    // narrow step around zero softens their sides.
    const float ray = math::smoothStep(-0.15f, 0.15f, std::sin(std::atan2(point.y, point.x) * rays));
    const float glow = math::smoothStep(0.6f, 0, glm::length(point));
    // The glow fills the middle, where the rays would shrink to slivers. The last factor fades
    // everything out from 0.3 to 1, so nothing is left at the picture's square border.
    return colors::white.withAlpha(std::max(ray, glow) * math::smoothStep(1, 0.3f, glm::length(point)));
  }));
}

Sprite messageSprite(std::string emoji) {
  const Sprite medal =
      buttonSprite(tone::cream, Shape::round).with(onFace(Sprite::emoji(std::move(emoji)).scaled(0.66f)));
  // The medal's middle lies 20 below the panel's top and its radius is 110, so it rises 90 above
  // the edge. Leave that much room over a popup.
  return panelSprite().with(medal.pinned(ui::anchor::top, {0, -20}, {220, 220}));
}

}  // namespace brindlemoor::scenes::theme
