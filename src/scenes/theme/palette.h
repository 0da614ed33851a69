/*
 * Holds the look's colours as compile-time constants: single ones in `palette`, and sets of three
 * in `tone`, which sprite makers take whole so that a face and its edge match. Some names occur in
 * both with different types: `palette::wood` is one Color, `tone::wood` a Tone.
 */
#pragma once

#include "platform/math/math.h"

namespace brindlemoor::scenes::theme {

namespace palette {
inline constexpr Color cream = Color::hex(0xFFF8E4), parchment = Color::hex(0xFBE7BC), sand = Color::hex(0xEBCD95);
inline constexpr Color wood = Color::hex(0xB5733A), darkWood = Color::hex(0x6B3A17);
inline constexpr Color ink = Color::hex(0x682E05), softInk = Color::hex(0x9A6838);
inline constexpr Color gold = Color::hex(0xFFD23E), leaf = Color::hex(0x74D13A), berry = Color::hex(0xF0503F);
inline constexpr Color sky = Color::hex(0x4DB8F5), dusk = Color::hex(0x21160C);
}  // namespace palette

/// The colours of something that stands out from the screen: its face from top to bottom, and its edge.
struct Tone {
  // The tones below are filled by position, so another order here would swap their colours without
  // an error. Raised faces run from light down to dark; the switch track runs the other way, and
  // so looks sunken.
  Color light, dark, edge;
};

namespace tone {
inline constexpr Tone green{Color::hex(0x9BE33F), Color::hex(0x4FB321), Color::hex(0x276B14)};
inline constexpr Tone amber{Color::hex(0xFFD54A), Color::hex(0xFA9A1B), Color::hex(0x96490A)};
inline constexpr Tone red{Color::hex(0xFF8168), Color::hex(0xE23B32), Color::hex(0x861B1A)};
inline constexpr Tone blue{Color::hex(0x6FD3FF), Color::hex(0x2A92E6), Color::hex(0x17508F)};
inline constexpr Tone purple{Color::hex(0xCF95FF), Color::hex(0x9553E3), Color::hex(0x52268F)};
inline constexpr Tone wood{Color::hex(0xD99A58), Color::hex(0xAC692F), Color::hex(0x5E3212)};
inline constexpr Tone cream{Color::hex(0xFFFCF0), Color::hex(0xFCE6B6), Color::hex(0xA8703A)};
inline constexpr Tone stone{Color::hex(0xCFC7BA), Color::hex(0xA19888), Color::hex(0x5F574A)};
}  // namespace tone

}  // namespace brindlemoor::scenes::theme
