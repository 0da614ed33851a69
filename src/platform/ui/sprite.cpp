/*
 * Describes pictures as stacks of layers, each placed by a share of the sprite's box plus an
 * offset in canvas units. The factories make one layer, and `with` joins two stacks. Placing a
 * sprite rewrites its layers' boxes in `framed`, so nested placements fold into one box per layer.
 * A stack never changes once built, which lets copies share it.
 */
#include "platform/ui/sprite.h"

#include "platform/render/texture.h"
#include "platform/ui/sprite_layer.h"

namespace brindlemoor::ui {

Sprite::Sprite(std::vector<SpriteLayer> layers, Vec2 size)
    : stack(std::make_shared<const std::vector<SpriteLayer>>(std::move(layers))), naturalSize(size) {}

Sprite Sprite::shape(const Shape& shape) { return Sprite({SpriteLayer{shape}}); }

Sprite Sprite::rounded(Color color, float radius) { return shape({.color = color, .radius = radius}); }

Sprite Sprite::circle(Color color) { return rounded(color, Shape::round); }

Sprite Sprite::ring(float thickness, Color color) {
  return shape({.color = colors::clear, .radius = Shape::round, .outline = thickness, .outlineColor = color});
}

Sprite Sprite::emoji(std::string emoji) { return Sprite({SpriteLayer{SpriteLayer::Emoji{std::move(emoji)}}}); }

Sprite Sprite::icon(Icon icon, Color color, float outline, Color outlineColor) {
  return Sprite({SpriteLayer{SpriteLayer::Glyph{icon, color, outline, outlineColor}}});
}

Sprite Sprite::text(std::string text, const TextStyle& style, Color color) {
  return Sprite({SpriteLayer{SpriteLayer::Words{std::move(text), style, color}}});
}

Sprite Sprite::picture(render::TexturePtr texture, float radius) {
  if (!texture) return {};
  // Read before the texture is moved into the layer.
  const Vec2 size(texture->width(), texture->height());
  return Sprite({SpriteLayer{SpriteLayer::Picture{std::move(texture), radius}}}, size);
}

Sprite Sprite::with(const Sprite& above) const {
  // An empty sprite gives way entirely, native size included; otherwise the lower sprite's native
  // size stays.
  if (!stack) return above;
  std::vector<SpriteLayer> both = *stack;
  both.insert(both.end(), above.layers().begin(), above.layers().end());
  return Sprite(std::move(both), naturalSize);
}

Sprite Sprite::within(Vec2 min, Vec2 max) const { return framed(min, max, {}, {}); }

// A share of 0.6 gives the box from 0.2 to 0.8.
Sprite Sprite::scaled(float share) const { return within(Vec2(0.5f - share / 2), Vec2(0.5f + share / 2)); }

Sprite Sprite::inset(float left, float bottom, float right, float top) const {
  return framed({0, 0}, {1, 1}, {left, bottom}, {-right, -top});
}

Sprite Sprite::pinned(Vec2 anchor, Vec2 offset, Vec2 size) const {
  // With both corners at the anchor the box's own size has no say, and the offsets alone span
  // `size`.
  return framed(anchor, anchor, offset - size / 2.0f, offset + size / 2.0f);
}

Sprite Sprite::framed(Vec2 min, Vec2 max, Vec2 minOffset, Vec2 maxOffset) const {
  if (!stack) return *this;
  const Box share{min, max}, offset{minOffset, maxOffset};
  std::vector<SpriteLayer> moved = *stack;
  for (SpriteLayer& layer : moved) {
    // The offset comes first, since it needs the layer's old share. A layer from 0.2 to 0.8, inset
    // by 10, gets the offsets 6 and -6: in a box 100 wide it runs from 26 to 74, which is 0.2 to
    // 0.8 of the inner 10 to 90.
    layer.offset = layer.boxIn(offset);
    layer.share = {share.at(layer.share.min), share.at(layer.share.max)};
  }
  return Sprite(std::move(moved), naturalSize);
}

Sprite Sprite::withNativeSize(Vec2 size) const {
  Sprite sized = *this;
  sized.naturalSize = size;
  return sized;
}

std::span<const SpriteLayer> Sprite::layers() const {
  if (!stack) return {};
  return *stack;
}

std::string Sprite::words() const {
  std::string all;
  const auto append = [&all](const std::string& text) { all += (all.empty() ? "" : " ") + text; };
  for (const SpriteLayer& layer : layers()) {
    if (const auto* emoji = std::get_if<SpriteLayer::Emoji>(&layer.content)) append(emoji->text);
    if (const auto* words = std::get_if<SpriteLayer::Words>(&layer.content)) append(words->text);
  }
  return all;
}

bool Sprite::operator==(const Sprite& other) const {
  // Layers compare by value, but a picture's texture by pointer.
  return naturalSize == other.naturalSize && std::ranges::equal(layers(), other.layers());
}

}  // namespace brindlemoor::ui
