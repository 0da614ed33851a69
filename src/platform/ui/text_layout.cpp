/*
 * Turns tagged UTF-8 text into placed letters. `parseText` strips the tags and notes their effect
 * on each letter, `breakLines` fills lines greedily, and `layOutText` repeats that at smaller
 * sizes until the text fits, then sets the pens. Widths are kept in ems, so a new size needs no
 * new measuring. The letters hold views into the caller's text, which must outlive them.
 */
#include "platform/ui/text_layout.h"

#include <bit>
#include <charconv>

namespace brindlemoor::ui {
namespace {

constexpr char32_t joiner = 0x200D, asEmoji = 0xFE0F, replacement = 0xFFFD;
constexpr float boldExtra = 0.03f;
constexpr float shrinkStep = 0.95f, smallestShare = 0.3f;

/// Removes the first code point from a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence's length: none for ASCII, one for a stray continuation
  // byte. For 0xC3 0xA9 the length is 2, and 3 << 6 | 0x29 makes 0xE9.
  const int length = std::countl_one(lead);
  // The first byte goes even if it is broken, so callers that loop always get on.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next code point.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

bool isEmoji(char32_t code) {
  // Whole ranges count, so a check mark (0x2713) is an emoji, while an arrow (0x2190) is one only
  // when `asEmoji` follows.
  return code >= 0x1F000 || (code >= 0x2300 && code <= 0x27BF) || (code >= 0x2B00 && code <= 0x2BFF);
}

bool isSkinTone(char32_t code) { return code >= 0x1F3FB && code <= 0x1F3FF; }

Letter takeLetter(std::string_view& text) {
  const std::string_view whole = text;
  Letter letter{.code = takeCodePoint(text)};
  letter.emoji = isEmoji(letter.code);
  // Looks ahead on a copy and keeps the step only if the code point belongs to this letter. A
  // woman, a joiner and a laptop become one letter of 11 bytes, whose `code` is the woman's.
  for (char32_t last = letter.code; !text.empty();) {
    std::string_view rest = text;
    const char32_t next = takeCodePoint(rest);
    if (last != joiner && next != joiner && next != asEmoji && !isSkinTone(next)) break;
    letter.emoji = true;
    last = next;
    text = rest;
  }
  letter.bytes = whole.substr(0, whole.size() - text.size());
  return letter;
}

/// The tags that are open at some point of a text.
class Markup {
 public:
  /// Removes a tag from the front of the text, if there is one.
  bool takeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos || !apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  // A flag and not a count: one closing tag ends bold however often it was opened.
  bool bold = false;
  // The innermost is last; closing it brings back the one around it.
  std::vector<Color> colors;

 private:
  bool apply(std::string_view tag) {
    constexpr std::string_view colorTag = "color=#";
    if (tag == "b" || tag == "/b") {
      bold = tag == "b";
      return true;
    }
    // Without an open colour this falls through to the checks below, fails them and stays as text.
    if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
      return true;
    }
    if (!tag.starts_with(colorTag) || tag.size() != colorTag.size() + 6) return false;
    std::uint32_t rgb = 0;
    const char* end = tag.data() + tag.size();
    // Parsing stops at the first character that is no hex digit, so anything but six digits is
    // refused.
    if (std::from_chars(tag.data() + colorTag.size(), end, rgb, 16).ptr != end) return false;
    colors.push_back(Color::hex(rgb));
    return true;
  }
};

struct Line {
  // `end` is one past the last word's last letter; an empty line has both equal.
  std::size_t first = 0, end = 0;
  float width = 0;  ///< In ems, without the spaces at its end.
};

std::vector<Line> breakLines(const std::vector<Letter>& letters, const std::vector<float>& widths, float room) {
  std::vector<Line> lines(1);
  float pen = 0;
  for (std::size_t at = 0; at < letters.size();) {
    if (letters[at].code == '\n') {
      ++at;
      lines.push_back({at, at});
      pen = 0;
    } else if (letters[at].code == ' ') {
      // A space only moves the pen. It counts in the line's width once a word follows it there.
      pen += widths[at++];
    } else {
      const std::size_t wordStart = at;
      float word = 0;
      while (at < letters.size() && letters[at].code != ' ' && letters[at].code != '\n') word += widths[at++];
      // A line without a word takes the next one however wide it is. With room for 5, letters of 1
      // and a space of 0.5, "aaa bbb" reaches 6.5 and breaks before the second word.
      if (lines.back().width > 0 && pen + word > room) {
        lines.push_back({wordStart});
        pen = 0;
      }
      pen += word;
      lines.back().end = at;
      lines.back().width = pen;
    }
  }
  return lines;
}

Vec2 extentInEms(const std::vector<Line>& lines) {
  // The first line is 1 em high and each further one adds the spacing: three lines make 3.4. There
  // is always at least one line.
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineSpacing * float(lines.size() - 1)};
}

}  // namespace

std::vector<Letter> parseText(std::string_view text) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  Markup markup;
  while (!text.empty()) {
    if (markup.takeTag(text)) continue;
    Letter& letter = letters.emplace_back(takeLetter(text));
    letter.bold = markup.bold;
    if (!markup.colors.empty()) letter.color = markup.colors.back();
  }
  return letters;
}

std::string withoutTags(std::string_view text) {
  std::string plain;
  for (const Letter& letter : parseText(text)) plain += letter.bytes;
  return plain;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, const Box& box,
                      const std::function<float(char32_t)>& advance) {
  const std::vector<Letter> letters = parseText(text);
  std::vector<float> widths;
  for (const Letter& letter : letters) {
    // The weight thickens a letter on both sides, hence twice.
    widths.push_back(letter.emoji ? emojiWidth
                                  : advance(letter.code) + 2 * style.weight + (letter.bold ? boldExtra : 0));
  }

  TextLayout layout{.size = style.size};
  std::vector<Line> lines;
  for (;; layout.size *= shrinkStep) {
    lines = breakLines(letters, widths, style.wrap ? box.size().x / layout.size : INFINITY);
    const bool fits = glm::all(glm::lessThanEqual(extentInEms(lines) * layout.size, box.size() + 0.01f));
    // Gives up at the first size not above the smallest share, 0.95 to the 24th or about 0.29 of
    // the style's size; the text may then still stick out.
    if (fits || !style.shrinkToFit || layout.size <= style.size * smallestShare) break;
  }

  const float spareHeight = box.size().y - extentInEms(lines).y * layout.size;
  // Sets the capitals in the middle of their line. In a box from 0 to 100, one centred line of
  // size 40 has its top at 70 and its baseline at 36, so capitals of 28 span 36 to 64.
  float baseline = box.max.y - spareHeight * (1 - style.alignment.y) - layout.size * (1 + capitalHeight) / 2;
  for (const Line& line : lines) {
    float x = box.min.x + (box.size().x - line.width * layout.size) * style.alignment.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      if (letters[i].code != ' ') layout.letters.emplace_back(letters[i]).pen = {x, baseline};
      x += widths[i] * layout.size;
    }
    baseline -= lineSpacing * layout.size;
  }
  return layout;
}

}  // namespace brindlemoor::ui
