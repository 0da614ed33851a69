#pragma once

#include <variant>

#include "platform/ui/rect.h"
#include "platform/ui/sprite.h"

namespace brindlemoor::ui {

/// One of the things that a sprite is stacked from, and the part of the sprite's box that it takes.
struct SpriteLayer {
  struct Emoji {
    std::string text;
    bool operator==(const Emoji&) const = default;
  };
  struct Glyph {
    Icon icon;
    Color color;
    float outline;
    Color outlineColor;
    bool operator==(const Glyph&) const = default;
  };
  struct Words {
    std::string text;
    TextStyle style;
    Color color;
    bool operator==(const Words&) const = default;
  };
  struct Picture {
    std::shared_ptr<render::Texture> texture;
    float radius;
    bool operator==(const Picture&) const = default;
  };

  Box boxIn(const Box& whole) const { return {whole.at(share.min) + offset.min, whole.at(share.max) + offset.max}; }
  bool operator==(const SpriteLayer&) const = default;

  std::variant<Shape, Emoji, Glyph, Words, Picture> content;
  Box share{{0, 0}, {1, 1}};
  Box offset{};
};

}  // namespace brindlemoor::ui
