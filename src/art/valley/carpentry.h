#pragma once

#include <optional>
#include <vector>

#include "art/mesh_builder.h"
#include "art/valley/lod.h"

// The pieces that buildings are made of. Whatever goes on a wall is drawn on the plane z = 0, facing +z.

namespace brindlemoor::art {

/// The right half of a gable as (x, height), from the eaves up to the ridge at x = 0.
using Gable = std::vector<Vec2>;

struct Roofing {
  Color color;
  Color edge;
  float thickness = 0.22f;
  float overhang = 0.7f;
};

/// Four walls on a stone footing, with the ridge along z.
void drawWalls(MeshBuilder& mesh, const Gable& gable, float length, Color color);
/// The roof for those walls; from near by it is laid in courses.
void drawRoof(MeshBuilder& mesh, const Gable& gable, float length, const Roofing& roofing, Lod lod);
/// Calls `draw` with the space set on each wall of a building of that width (x) and length (z): the front, which
/// faces +z, is wall 0, and the others follow to the right.
void onWalls(MeshBuilder& mesh, Vec2 size, const std::function<void(int wall, float width)>& draw);

/// Upright boards that cover a wall up to a gable's outline.
void drawBoards(MeshBuilder& mesh, const Gable& outline, Color color);
/// A flat strip between two points of a wall, `proud` metres in front of it.
void drawStrip(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Color color, float proud = 0.06f);
/// Four strips round a rectangle.
void drawFrame(MeshBuilder& mesh, Vec2 centre, Vec2 size, float width, Color color);

void drawWindow(MeshBuilder& mesh, Vec2 centre, Vec2 size, Lod lod, std::optional<Color> shutters = {});
void drawFlowerBox(MeshBuilder& mesh, Vec2 centre, float width);
/// Round-headed, with a step; `x` is its middle.
void drawDoor(MeshBuilder& mesh, float x, Color color, Lod lod);
/// A leaf of a barn door, with a pale frame and cross.
void drawBracedDoor(MeshBuilder& mesh, Vec2 centre, Vec2 size, Color color, Lod lod);
void drawChimney(MeshBuilder& mesh, Vec3 base, float height);

}  // namespace brindlemoor::art
