/*
 * Splits a size at its first `x` and accepts it only when both sides are whole numbers within
 * range.
 */
#include "app/screen_size.h"

#include <charconv>

namespace brindlemoor::app {
namespace {

std::optional<int> parseSide(std::string_view text) {
  int pixels = 0;
  // The error code needs no look: empty text and overflow both leave `pixels` at 0, which the
  // lower bound refuses.
  const bool whole = std::from_chars(text.begin(), text.end(), pixels).ptr == text.end();
  return whole && pixels >= 120 && pixels <= 8192 ? std::optional(pixels) : std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return {};
  const std::optional<int> width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
  if (!width || !height) return {};
  return glm::ivec2(*width, *height);
}

}  // namespace brindlemoor::app
