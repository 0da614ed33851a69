#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/icons.h"
#include "platform/ui/text_style.h"

namespace brindlemoor::render {
class Texture;
}

namespace brindlemoor::ui {

/// A rectangle with round corners. Lengths are in canvas units.
struct Shape {
  /// As a radius: a circle in a square, a pill in anything longer.
  static constexpr float round = 1e6f;

  Color color = colors::white;
  std::optional<Color> bottomColor{};  ///< Makes the colour a gradient from top to bottom.
  float radius = 0;
  float outline = 0;  ///< Lies inside the edge.
  Color outlineColor = colors::black;
  float shadow = 0;  ///< How far the soft shadow spreads.
  Vec2 shadowOffset{0, -6};
  Color shadowColor = colors::black.withAlpha(0.35f);

  bool operator==(const Shape&) const = default;
};

struct SpriteLayer;

/// Describes a picture that fills whatever box it is drawn in. Cheap to copy; equal descriptions compare equal.
/// `Sprite::shape(tile).with(Sprite::emoji("🍎").scaled(0.6f))` is a tile with an apple on it.
class Sprite {
 public:
  /// No picture: an `Image` without one is a plain rectangle.
  Sprite() = default;

  static Sprite shape(const Shape& shape);
  static Sprite rounded(Color color, float radius);
  static Sprite circle(Color color = colors::white);
  static Sprite ring(float thickness, Color color = colors::white);
  /// As large as fits, in the middle of the box.
  static Sprite emoji(std::string emoji);
  static Sprite icon(Icon icon, Color color = colors::white, float outline = 0, Color outlineColor = colors::black);
  static Sprite text(std::string text, const TextStyle& style, Color color = colors::white);
  /// Stretched over the box, with corners of that radius cut off.
  static Sprite picture(std::shared_ptr<render::Texture> texture, float radius = 0);

  /// This picture with another on top.
  [[nodiscard]] Sprite with(const Sprite& above) const;
  /// Drawn in a part of the box only, given as shares of its width and height.
  [[nodiscard]] Sprite within(Vec2 min, Vec2 max) const;
  /// Drawn in a box of that share of the size, about the same middle.
  [[nodiscard]] Sprite scaled(float share) const;
  /// Drawn that many canvas units inside the box.
  [[nodiscard]] Sprite inset(float margin) const { return inset(margin, margin, margin, margin); }
  [[nodiscard]] Sprite inset(float left, float bottom, float right, float top) const;
  [[nodiscard]] Sprite moved(Vec2 offset) const { return inset(offset.x, offset.y, -offset.x, -offset.y); }
  /// Drawn at a size of its own, with its middle `offset` from a point of the box.
  [[nodiscard]] Sprite pinned(Vec2 anchor, Vec2 offset, Vec2 size) const;
  [[nodiscard]] Sprite withNativeSize(Vec2 size) const;

  /// The size that `Image::setNativeSize` gives; 100 by 100 unless said.
  Vec2 nativeSize() const { return naturalSize; }
  /// From bottom to top; see sprite_layer.h.
  std::span<const SpriteLayer> layers() const;
  /// The texts and emoji in it, with spaces between.
  std::string words() const;

  explicit operator bool() const { return stack != nullptr; }
  bool operator==(const Sprite& other) const;

 private:
  explicit Sprite(std::vector<SpriteLayer> layers, Vec2 size = {100, 100});
  Sprite framed(Vec2 min, Vec2 max, Vec2 minOffset, Vec2 maxOffset) const;

  std::shared_ptr<const std::vector<SpriteLayer>> stack;
  Vec2 naturalSize{100, 100};
};

}  // namespace brindlemoor::ui
