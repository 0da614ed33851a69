#pragma once

#include <array>
#include <string_view>

#include "art/mesh_cache.h"
#include "art/valley/lod.h"
#include "art/valley/solids.h"

// What makes a field look like a day at the races.

namespace brindlemoor::art {

/// Of the unseen wall along a rail or a fence: over any jump, and under the camera.
inline constexpr float barrierHeight = 2.25f;

inline constexpr std::array festiveColors{palette::red,   palette::yellow, palette::blue,  palette::orange,
                                          palette::green, palette::pink,   palette::purple};
inline Color festive(int index) { return festiveColors[std::size_t(index) % festiveColors.size()]; }

/// Painted on the plane z = 0, facing +z. Knows the digits and the letters of START and FINISH.
void drawLettering(MeshBuilder& mesh, std::string_view text, Vec2 centre, float height, Color color);
/// A pole with a swallow-tailed flag.
void drawFlag(MeshBuilder& mesh, Vec3 base, float height, Color color);
/// The pole and the flag as a camera meets them.
Solids flagSolids(Vec3 base, float height);
/// A sagging string of pennants.
void drawBunting(MeshBuilder& mesh, Vec3 from, Vec3 to);
Solids buntingSolids(Vec3 from, Vec3 to);
/// A planter in bloom, its length along x.
void drawFlowerBed(MeshBuilder& mesh, Vec3 base, float length, Color flowers);
void drawMarquee(MeshBuilder& mesh, Vec3 base, Color stripes);
Solids marqueeSolids(Vec3 base);
/// A hot-air balloon, 14 m from its basket to its crown.
void drawBalloon(MeshBuilder& mesh, Vec3 basket, Color one, Color other);

/// Shows something that stands still and is made anew with each level, simpler from `farFrom` metres on.
render::MeshRenderer& addStructure(scene::Object& object, std::function<void(MeshBuilder&, Lod)> draw,
                                   float farFrom = 55);
/// The same for what lies on the ground or far away, and casts no shadow.
render::MeshRenderer& addBackdrop(scene::Object& object, MeshRecipe draw);

}  // namespace brindlemoor::art
