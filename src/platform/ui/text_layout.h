#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/text_style.h"

namespace brindlemoor::ui {

/// One character, or one emoji however many code points it takes.
struct Letter {
  std::string_view bytes;
  char32_t code = 0;
  bool emoji = false;
  bool bold = false;
  std::optional<Color> color{};
  Vec2 pen{};  ///< The left end of its baseline, once it is laid out.
};

/// Takes a text apart. A tag that is not understood stays as text.
std::vector<Letter> parseText(std::string_view text);
std::string withoutTags(std::string_view text);

/// In ems.
inline constexpr float emojiWidth = 1.2f, capitalHeight = 0.7f, lineSpacing = 1.2f;

struct TextLayout {
  std::vector<Letter> letters;  ///< They point into the text. Spaces and line breaks are left out.
  float size = 0;               ///< After shrinking.
};

/// `advance` gives a character's width in ems.
TextLayout layOutText(std::string_view text, const TextStyle& style, const Box& box,
                      const std::function<float(char32_t)>& advance);

}  // namespace brindlemoor::ui
