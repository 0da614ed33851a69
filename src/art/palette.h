/*
 * Fixes the colours by name, as compile-time constants that recipes pass to a MeshBuilder or
 * lighten and darken with shaded.
 */
#pragma once

#include "platform/math/math.h"

/// The colours of the storybook. Whatever is painted from here belongs in the same picture.
namespace brindlemoor::art::palette {

// country_props.cpp takes in this whole namespace, so a colour named like one of its own
// functions, say spring, would be hidden there by the function.
inline constexpr Color grass = Color::hex(0x7fbf4a), lushGrass = Color::hex(0x5ea83f), dryGrass = Color::hex(0xb4c85a);
inline constexpr Color leaf = Color::hex(0x58a83c), lightLeaf = Color::hex(0x8cc84b), darkLeaf = Color::hex(0x2f7d4a);
inline constexpr Color autumnLeaf = Color::hex(0xe8963a), blossom = Color::hex(0xf7b6cf);
inline constexpr Color dirt = Color::hex(0xd2aa6d), soil = Color::hex(0x86593a), sand = Color::hex(0xe9d69c);
// The names are not tied to one use: water also colours every other turn of the bandage, so a
// change here shows there too.
inline constexpr Color water = Color::hex(0x4fb4dc), deepWater = Color::hex(0x2b7fc0);
inline constexpr Color stone = Color::hex(0xaaa8a3), darkStone = Color::hex(0x77787f), snow = Color::hex(0xf6f9fc);
inline constexpr Color wood = Color::hex(0xb07d4b), lightWood = Color::hex(0xdcb47a), darkWood = Color::hex(0x6d4830);
inline constexpr Color bark = Color::hex(0x7d5638), hay = Color::hex(0xeac85c), thatch = Color::hex(0xd8ae5c);
inline constexpr Color barnRed = Color::hex(0xc8433a), tile = Color::hex(0xd4694a), slate = Color::hex(0x5f6f88);
inline constexpr Color cream = Color::hex(0xf7ecd2), white = Color::hex(0xfaf8f2), ink = Color::hex(0x2a2426);
inline constexpr Color iron = Color::hex(0x4c5058), steel = Color::hex(0xb9c2ca), gold = Color::hex(0xf6c431);
// glass also paints the thin stream that falls into the spring.
inline constexpr Color glass = Color::hex(0x9fd6ec), lamplight = Color::hex(0xffdf8a);
inline constexpr Color red = Color::hex(0xe2483d), orange = Color::hex(0xf28c2e), yellow = Color::hex(0xfad643);
inline constexpr Color green = Color::hex(0x3f9e5c), blue = Color::hex(0x3f86d0), purple = Color::hex(0x9a6ad0);
inline constexpr Color pink = Color::hex(0xf283ae);

}  // namespace brindlemoor::art::palette
