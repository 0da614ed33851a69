/*
 * Draws a farmhouse, a cottage and a station from shared carpentry parts and returns them, with
 * their solids, as StructureKind entries. Each building gets its walls and roof first and then its
 * details through onWalls, where wall 0 is the front and odd walls are the gable ends. The objects
 * returned by mesh.at shift or turn what is drawn while they live, so their scope decides which
 * parts move.
 */
#include "art/effects_sprites.h"
#include "art/valley/carpentry.h"
#include "art/valley/plants.h"
#include "art/valley/structures.h"
#include "platform/render/particles.h"

namespace brindlemoor::art {
namespace {

// The points where smoke starts. Each chimney is drawn from 3.6 below the same point, so a new
// value moves both.
constexpr Vec3 farmhouseChimney{3.8f, 10.7f, -0.9f}, cottageChimney{-4.2f, 9.6f, 0};

/// Walls and a roof whose ridge runs along x, so that the front is under the eaves.
void drawShell(MeshBuilder& mesh, Vec2 size, float eaves, float ridge, Color walls, const Roofing& roofing, Lod lod) {
  // A gable is a cross-section drawn out along z, and the quarter turn lays that length along x.
  // The farmhouse's section is 4 to each side at the eaves, 5.6 high, with its ridge at 9, over a
  // length of 12.
  const auto turned = mesh.at({}, {0, 90, 0});
  const Gable gable{{size.y / 2, eaves}, {0, ridge}};
  drawWalls(mesh, gable, size.x, walls);
  drawRoof(mesh, gable, size.x, roofing, lod);
}

void drawTimbers(MeshBuilder& mesh, float width, std::initializer_list<float> levels) {
  // `levels` must not be empty, since std::max needs an element. The highest level also ends the
  // corner posts.
  const float half = width / 2, top = std::max(levels);
  for (const float level : levels) drawStrip(mesh, {-half, level}, {half, level}, 0.24f, palette::darkWood, 0.04f);
  mesh.mirrored([&] {
    // Half the post's width is taken off, so its outer side is flush with the wall's end.
    drawStrip(mesh, {half - 0.14f, 0}, {half - 0.14f, top}, 0.28f, palette::darkWood, 0.04f);
    drawStrip(mesh, {half - 0.14f, top - 1.2f}, {half - 1.1f, top}, 0.18f, palette::darkWood, 0.04f);
  });
}

void drawDressedWindow(MeshBuilder& mesh, Vec2 centre, Color shutters, bool flowers, Lod lod) {
  drawWindow(mesh, centre, {1, 1.15f}, lod, shutters);
  if (flowers && lod == Lod::Near) drawFlowerBox(mesh, centre - Vec2(0, 0.85f), 1.3f);
}

void drawShrubs(MeshBuilder& mesh, Vec2 size, Lod lod) {
  mesh.mirrored([&] {
    const auto corner = mesh.at({size.x / 2 - 0.6f, -0.15f, size.y / 2 + 0.3f}, {0, 160, 0}, Vec3(0.8f));
    drawCover(mesh, Cover::Bush, lod);
  });
}

void drawFarmhouse(MeshBuilder& mesh, Lod lod) {
  const Vec2 size{12, 8};
  const Roofing tiles{palette::tile, palette::darkWood};
  drawShell(mesh, size, 5.6f, 9, palette::cream, tiles, lod);
  drawChimney(mesh, farmhouseChimney - math::up * 3.6f, 3.1f);
  drawShrubs(mesh, size, lod);
  onWalls(mesh, size, [&](int wall, float width) {
    drawTimbers(mesh, width, {3, 5.45f});
    const float x = wall % 2 ? 1.7f : 3.7f;
    for (const float side : {-x, x}) {
      drawDressedWindow(mesh, {side, 1.75f}, palette::green, wall == 0, lod);
      drawDressedWindow(mesh, {side, 4.2f}, palette::green, false, lod);
    }
    // Only the gable ends have any wall at 6.8, as the eaves are at 5.6.
    if (wall % 2) drawWindow(mesh, {0, 6.8f}, {0.8f, 0.9f}, lod);
  });

  // The wing is 4 long around z = 3.2, so its front lies at 5.2, which is 1.2 ahead of the main
  // wall at 4. It carries the door, which is why wall 0 gets none above.
  const auto wing = mesh.at({0, 0, 3.2f});
  const Gable gable{{2.1f, 5.7f}, {0, 7.9f}};
  drawWalls(mesh, gable, 4, palette::cream);
  {
    // The roof is 0.8 longer than the wing's walls and moves back by half of that. Its front end
    // stays level with theirs, -0.4 + 2.4 = 2, and all the extra length runs in under the main
    // roof. The braces end the shift before the front is placed.
    const auto intoRoof = mesh.at({0, 0, -0.4f});
    drawRoof(mesh, gable, 4.8f, {tiles.color, tiles.edge, 0.2f, 0.45f}, lod);
  }
  const auto front = mesh.at({0, 0, 2});
  drawTimbers(mesh, 4.2f, {3, 5.6f});
  drawDoor(mesh, 0, palette::barnRed, lod);
  drawDressedWindow(mesh, {0, 4.4f}, palette::green, true, lod);
  drawStrip(mesh, {0, 5.6f}, {0, 7.8f}, 0.2f, palette::darkWood);
}

void drawCottage(MeshBuilder& mesh, Lod lod) {
  const Vec2 size{12, 8};
  drawShell(mesh, size, 3.7f, 7.4f, palette::white, {palette::thatch, palette::thatch.shaded(0.8f), 0.5f, 0.75f}, lod);
  drawChimney(mesh, cottageChimney - math::up * 3.6f, 3.1f);
  drawShrubs(mesh, size, lod);
  onWalls(mesh, size, [&](int wall, float width) {
    drawTimbers(mesh, width, {3.4f});
    const float x = wall % 2 ? 1.7f : 3.3f;
    for (const float side : {-x, x}) drawDressedWindow(mesh, {side, 1.8f}, palette::blue, wall == 0, lod);
    if (wall % 2) drawWindow(mesh, {0, 4.9f}, {0.9f, 1}, lod);
    if (wall == 0) drawDoor(mesh, 0, palette::blue, lod);
  });
  for (const float x : {-2.6f, 2.6f}) {
    const auto dormer = mesh.at({x, 4.3f, 2.4f});
    const Gable gable{{0.9f, 1.5f}, {0, 2.2f}};
    mesh.prism({}, {{-0.9f, 0}, {-0.9f, 1.5f}, {0, 2.2f}, {0.9f, 1.5f}, {0.9f, 0}}, 2.6f, palette::white);
    // Dormer roofs take the Far form at every level of detail; only the window follows `lod`.
    drawRoof(mesh, gable, 2.6f, {palette::thatch, palette::thatch.shaded(0.8f), 0.28f, 0.35f}, Lod::Far);
    const auto front = mesh.at({0, 0, 1.3f});
    drawWindow(mesh, {0, 1.1f}, {0.8f, 0.75f}, lod);
  }
}

void addSmoke(scene::Object& site, Vec3 chimneyPot) {
  // At 1.6 puffs a second, each living 4 to 5 seconds, a chimney has about 6 to 8 in the air.
  const render::Emission smoke{.rate = 1.6f,
                               .prewarm = true,
                               .life = {4, 5},
                               .velocity = {0.35f, 1.1f, 0.2f},
                               .scatter = 0.12f,
                               .size = {0.7f, 0.9f},
                               .growth = 3.5f,
                               .spin = {-15, 15},
                               .colors = {palette::white.withAlpha(0.55f)},
                               .fadeOut = 0.7f};
  site.addChild("Smoke", chimneyPot)
      .add<render::ParticleSystem>(smoke, effectMaterial(EffectSprite::Puff))
      .drawDistance = 110;
}

void drawStation(MeshBuilder& mesh, Lod lod) {
  const Vec2 size{6.4f, 4.6f};
  const Color boards = Color::hex(0xf0cf7a);
  drawShell(mesh, size, 3.4f, 5.1f, boards, {palette::green.shaded(0.85f), palette::white, 0.2f, 0.9f}, lod);
  onWalls(mesh, size, [&](int wall, float width) {
    if (lod == Lod::Near) drawBoards(mesh, {{width / 2, 3.4f}, {0, wall % 2 ? 5.1f : 3.4f}}, boards);
    if (wall == 0) drawDoor(mesh, 1.5f, palette::green, lod);
    drawDressedWindow(mesh, {wall == 0 ? -1.3f : 0, 1.8f}, palette::green, wall == 0, lod);
    if (wall % 2 == 0 || lod == Lod::Far) return;
    mesh.rod({0, 3.8f, 0}, {0, 3.8f, 0.15f}, 0.55f, 0.55f, palette::white, 10);
    // The hands are set at 0.17 to stand clear of the clock face, which ends at 0.15.
    drawStrip(mesh, {0, 3.8f}, {0, 4.25f}, 0.07f, palette::ink, 0.17f);
    drawStrip(mesh, {0, 3.8f}, {-0.3f, 3.7f}, 0.08f, palette::ink, 0.17f);
  });
}

}  // namespace

std::vector<StructureKind> houseKinds() {
  // The solids repeat the sizes from the drawing functions with 0.2 added to length and depth, 12
  // by 8 giving 12.2 by 8.2, so a change there has to be made here too. The farmhouse's second
  // block covers the wing and shares its offset of 3.2.
  return {
      {"farmhouse",
       drawFarmhouse,
       {solidBlock({}, {12.2f, 8, 8.2f}), solidBlock({0, 0, 3.2f}, {4.4f, 7, 4.2f})},
       true,
       palette::tile,
       [](scene::Object& site) { addSmoke(site, farmhouseChimney); }},
      {"cottage",
       drawCottage,
       {solidBlock({}, {12.2f, 7, 8.2f})},
       true,
       palette::thatch,
       [](scene::Object& site) { addSmoke(site, cottageChimney); }},
      {"station", drawStation, {solidBlock({}, {6.6f, 5, 4.8f})}, true, palette::green},
  };
}

}  // namespace brindlemoor::art
