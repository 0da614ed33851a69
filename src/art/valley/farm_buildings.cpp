/*
 * Draws the farm's larger buildings about the origin out of shared carpentry parts, and lists each
 * with its name, its solids and a colour. Most routines put up walls and a roof first, then use
 * `onWalls` to visit the four sides, where wall 0 is the front and odd walls are the left and
 * right ones. Poses made with `mesh.at` hold until their variable goes out of scope, so the blocks
 * and the named variables matter. The far level keeps the outlines and drops the small trim.
 */
#include "art/valley/carpentry.h"
#include "art/valley/structures.h"

namespace brindlemoor::art {
namespace {

constexpr Color doorway = Color::hex(0x3a2a24);
// Used for both the drawing and the solid, so that they stay the same size.
constexpr float shedScale = 0.7f;

// The strip runs from 0.3 inside the corner to 0.06 beyond it. That is as far as strips stand in
// front of a wall, so the two at a corner meet.
void drawCornerBoards(MeshBuilder& mesh, float width, float height) {
  mesh.mirrored([&] { drawStrip(mesh, {width / 2 - 0.12f, 0}, {width / 2 - 0.12f, height}, 0.36f, palette::white); });
}

/// A louvred turret with a weathercock.
void drawCupola(MeshBuilder& mesh, Vec3 base, Color roof, Lod lod) {
  const auto onRidge = mesh.at(base);
  // Four sides turn the lathe into a pyramid, and the profile's start at the axis closes it from
  // below.
  mesh.block({}, {1.5f, 1.7f, 1.5f}, palette::white).lathe({0, 1.7f, 0}, {{0, 0}, {1.5f, 0}, {0, 1.1f}}, roof, 4);
  if (lod == Lod::Far) return;
  onWalls(mesh, {1.5f, 1.5f}, [&](int, float) { mesh.panel({0, 1.15f, 0.03f}, {0.8f, 0.7f}, palette::slate); });
  mesh.lathe({0, 2.7f, 0}, {{0.06f, 0}, {0, 1.3f}}, palette::iron, 3);
  mesh.sheet({{0.7f, 3.45f, 0}, {-0.6f, 3.25f, 0}, {-0.35f, 3.45f, 0}, {-0.6f, 3.65f, 0}}, palette::gold);
}

// Shared by the barn and the shed. The walls are 13 wide, twice the gable's 6.5, and 16 long; the
// sizes given to `onWalls` and the eaves height of 5 repeat these numbers and have to change with
// them.
void drawBarnIn(MeshBuilder& mesh, Color paint, Color roof, Lod lod) {
  const Gable gable{{6.5f, 5}, {4.3f, 8.4f}, {0, 10.4f}};
  drawWalls(mesh, gable, 16, paint);
  drawRoof(mesh, gable, 16, {roof, palette::white, 0.3f, 0.7f}, lod);
  // Sunk 0.1 into the ridge at 10.4, so that no gap shows beneath it.
  drawCupola(mesh, {0, 10.3f, 0}, roof, lod);
  onWalls(mesh, {13, 16}, [&](int wall, float width) {
    // The odd walls end at the eaves, so their boards stop at a level 5; the even ones are boarded
    // up into the gable.
    if (lod == Lod::Near) drawBoards(mesh, wall % 2 ? Gable{{width / 2, 5}, {0, 5}} : gable, paint);
    drawCornerBoards(mesh, width, 5);
    if (wall % 2) {
      for (const float x : {-4.8f, 0.0f, 4.8f}) drawWindow(mesh, {x, 2.7f}, {1.3f, 1.2f}, lod);
      return;
    }
    drawStrip(mesh, {-6.5f, 4.9f}, {6.5f, 4.9f}, 0.3f, palette::white);
    // One leaf spans x from 0.1 to 2.7, and its mirror image completes the double door with a gap
    // of 0.2 between them.
    mesh.mirrored([&] {
      drawBracedDoor(mesh, {1.4f, 2.15f}, {2.6f, 4.1f}, paint.shaded(0.8f), lod);
      drawWindow(mesh, {4.6f, 2.7f}, {1.1f, 1.1f}, lod);
    });
    mesh.panel({0, 7, 0.08f}, {2, 2.1f}, doorway);
    drawFrame(mesh, {0, 7}, {2.1f, 2.2f}, 0.24f, palette::white);
    // The back wall has the same doors and loft opening, but hay and a hoisting beam belong to the
    // front alone.
    if (lod == Lod::Far || wall != 0) return;
    mesh.blob({0, 6.25f, 0.1f}, {0.95f, 0.55f, 0.4f}, palette::hay);
    mesh.beam({0, 9.1f, 0}, {0, 9.1f, 1.6f}, 0.24f, palette::darkWood);
  });
}

void drawBarn(MeshBuilder& mesh, Lod lod) { drawBarnIn(mesh, palette::barnRed, palette::slate, lod); }

void drawShed(MeshBuilder& mesh, Lod lod) {
  // Scales everything drawn until the function returns.
  const auto smaller = mesh.at({}, {}, Vec3(shedScale));
  drawBarnIn(mesh, Color::hex(0x5f9bc8), palette::tile, lod);
}

void drawSilo(MeshBuilder& mesh, Lod lod) {
  const int sides = lod == Lod::Near ? 12 : 8;
  // From near by four bands of 3 reach from -1 to 11; from afar one band of 12 covers the same
  // height.
  const float band = lod == Lod::Near ? 3 : 12;
  for (float foot = -1; foot < 11; foot += band) {
    mesh.lathe({}, {{2.6f, foot}, {2.6f, foot + band}}, palette::cream.shaded(0.94f), sides);
    // A hoop over the top 0.2 of each band, 0.06 wider than the wall so that it isn't hidden in
    // it.
    if (lod == Lod::Near) mesh.lathe({0, foot + band - 0.2f, 0}, {{2.66f, 0}, {2.66f, 0.2f}}, palette::barnRed, sides);
  }
  mesh.lathe({0, 11, 0}, {{2.85f, -0.1f}, {2.1f, 1.5f}, {0, 2.5f}}, palette::slate.shaded(1.15f), sides);
}

void drawStable(MeshBuilder& mesh, Lod lod) {
  const Color boards = Color::hex(0xc48d55), roof = Color::hex(0x4d8f6c);
  {
    // `drawWalls` lays the ridge along z, and the quarter turn brings it round to x. The block
    // ends the turn before the cupola and the wall fittings, which are placed in the building's
    // own space, 14 wide and 7 deep.
    const auto turned = mesh.at({}, {0, 90, 0});
    const Gable gable{{3.5f, 3.9f}, {0, 6.1f}};
    drawWalls(mesh, gable, 14, boards);
    drawRoof(mesh, gable, 14, {roof, palette::white, 0.22f, 0.9f}, lod);
  }
  drawCupola(mesh, {0, 5.8f, 0}, roof, lod);
  onWalls(mesh, {14, 7}, [&](int wall, float width) {
    // The other way round from the barn: here the odd walls carry the gables.
    if (lod == Lod::Near) drawBoards(mesh, {{width / 2, 3.9f}, {0, wall % 2 ? 6.1f : 3.9f}}, boards);
    drawCornerBoards(mesh, width, 3.9f);
    if (wall % 2) return drawWindow(mesh, {0, 2.6f}, {1.3f, 1.1f}, lod);
    for (const float x : {-4.8f, -1.6f, 1.6f, 4.8f}) {
      if (wall != 0) {
        drawWindow(mesh, {x, 2.4f}, {1, 0.8f}, lod);
        continue;
      }
      mesh.panel({x, 2.25f, 0.12f}, {1.9f, 1.5f}, doorway);
      // The half door reaches up to 1.525 and the dark opening starts at 1.5, so the overlap
      // leaves no slit between them.
      drawBracedDoor(mesh, {x, 0.8f}, {1.9f, 1.45f}, roof, lod);
      if (lod == Lod::Near) drawFrame(mesh, {x, 2.26f}, {1.9f, 1.47f}, 0.185f, palette::white);
    }
  });
}

void drawCoop(MeshBuilder& mesh, Lod lod) {
  const Color boards = Color::hex(0xf2c55c);
  const Gable gable{{1.9f, 2.7f}, {0, 3.9f}};
  // A floor at 0.7 lifts the coop onto its legs. `drawWalls` would give it a stone footing
  // instead.
  mesh.prism({}, {{-1.9f, 0.7f}, {-1.9f, 2.7f}, {0, 3.9f}, {1.9f, 2.7f}, {1.9f, 0.7f}}, 3.4f, boards);
  drawRoof(mesh, gable, 3.4f, {palette::barnRed, palette::white, 0.14f, 0.45f}, lod);
  mesh.mirrored([&] {
    for (const float z : {-1.5f, 1.5f}) mesh.block({1.7f, -0.4f, z}, {0.25f, 1.1f, 0.25f}, palette::darkWood);
  });
  mesh.beam({0, 0.75f, 1.7f}, {0, 0, 3.3f}, {0.8f, 0.08f}, palette::lightWood);
  onWalls(mesh, {3.8f, 3.4f}, [&](int wall, float width) {
    if (wall != 0) return drawWindow(mesh, {0, 1.9f}, {0.8f, 0.6f}, lod);
    mesh.panel({0, 1.3f, 0.1f}, {0.8f, 1.05f}, doorway);
    drawFrame(mesh, {0, 1.3f}, {0.9f, 1.15f}, 0.12f, palette::white);
    drawWindow(mesh, {0, 2.75f}, {0.5f, 0.5f}, lod);
    drawStrip(mesh, {-width / 2, 2.2f}, {width / 2, 2.2f}, 0.14f, palette::white);
  });
  if (lod == Lod::Far) return;
  // Four cleats, at 0.2 to 0.8 of the way down. They follow the ramp's own line, 0.02 higher.
  for (float step = 0.2f; step < 1; step += 0.2f) {
    mesh.block(math::lerp(Vec3(0, 0.77f, 1.7f), Vec3(0, 0.02f, 3.3f), step), {0.8f, 0.08f, 0.07f}, palette::darkWood);
  }
  mesh.blob({1.3f, 0, 2.3f}, {0.55f, 0.25f, 0.55f}, palette::hay);
  // Using x + 1 as z puts the two at 2.2 and 2.42, on the hay round 2.3.
  for (const float x : {1.2f, 1.42f}) mesh.sphere({x, 0.27f, x + 1}, {0.09f, 0.12f, 0.09f}, palette::white, 5);
}

}  // namespace

std::vector<StructureKind> farmBuildingKinds() {
  // Slightly larger than the walls of 13 by 16. The height of 9 lies between the eaves and the
  // ridge, as one block has to stand for the whole gabled shape.
  const Vec3 barnSize{13.2f, 9, 16.2f};
  return {
      {"barn", drawBarn, {solidBlock({}, barnSize)}, true, palette::barnRed},
      {"shed", drawShed, {solidBlock({}, barnSize * shedScale)}, true, palette::blue},
      {"silo", drawSilo, {solidPost({}, 2.6f, 11)}, true, palette::slate},
      {"stable", drawStable, {solidBlock({}, {14.2f, 5.5f, 7.2f})}, true, palette::darkWood},
      {"coop", drawCoop, {solidBlock({}, {3.9f, 3.4f, 3.5f})}, true, palette::barnRed},
  };
}

}  // namespace brindlemoor::art
