#pragma once

#include <memory>
#include <string_view>

#include "platform/render/texture.h"

namespace brindlemoor::ui {

enum class Face { Text, Icons };

/// A small picture with its bottom row first, and where its bottom left corner lies from the point it is drawn at.
struct Stamp {
  render::Bitmap bitmap;
  Vec2 offset{};
};

/// Draws single glyphs. This base draws none, for builds without a font library.
class Fonts {
 public:
  virtual ~Fonts() = default;

  /// A character's width in ems.
  virtual float advance(char32_t) { return 0.5f; }
  /// In white, to be drawn at the left end of its baseline.
  virtual Stamp glyph(Face, char32_t, int /*pixelsPerEm*/) { return {}; }
  /// In colour, at the one size that the font holds.
  virtual render::Bitmap emoji(std::string_view) { return {}; }
};

/// The fonts that are installed. One that is missing is logged, and its glyphs stay blank.
std::unique_ptr<Fonts> openInstalledFonts();

}  // namespace brindlemoor::ui
