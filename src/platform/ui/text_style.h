#pragma once

#include "platform/math/math.h"

namespace brindlemoor::ui {

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
  float size = 40;
  Vec2 alignment{0.5f, 0.5f};  ///< One of `ui::anchor`.
  bool wrap = true;            ///< Breaks lines between words at the width of its box.
  bool shrinkToFit = true;     ///< Gets smaller until it fits its box.
  float weight = 0;            ///< How much thicker the letters are drawn, in ems.
  float outline = 0;
  Color outlineColor = colors::black;
  Vec2 shadowOffset{};  ///< No shadow when zero.
  Color shadowColor = colors::black.withAlpha(0.35f);

  bool operator==(const TextStyle&) const = default;
};

}  // namespace brindlemoor::ui
