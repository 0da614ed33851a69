/*
 * Draws a house or a barn as a footing and nine pieces that are put up one after another. designOf
 * gives the measures and colours, the draw functions each paint one piece from them, and
 * dressBuildingSite turns them into cached meshes. The pieces share no state; they fit together
 * because each works out its places from the same Design.
 */
#include "art/props/building_site.h"

#include <fmt/format.h>

#include "art/mesh_cache.h"
#include "art/valley/carpentry.h"
#include "art/valley/plants.h"

namespace brindlemoor::art {
namespace {

constexpr float floorHeight = 0.4f, timber = 0.26f;

// gable is the right half of the end wall's outline, from the eaves up to the ridge, which is why
// front() gives the eaves and back() the ridge. Its first x is half of size.x: 3.7 for the house
// that is 7.4 wide. Change both together.
struct Design {
  Vec2 size;
  Gable gable;
  Color walls, trim;
  Roofing roofing;
  bool isBarn;

  float eaves() const { return gable.front().y; }
  float ridge() const { return gable.back().y; }
  /// Where the frames stand along the ridge; they lie just inside the walls.
  std::array<float, 4> bays() const {
    // For the house, 8 deep, end is 3.74, so the frames stand at -3.74, -1.25, 1.25 and 3.74, at
    // equal distances.
    const float end = size.y / 2 - timber;
    return {-end, -end / 3, end / 3, end};
  }
};

Design designOf(Building building) {
  if (building == Building::House) {
    return {{7.4f, 8},         {{3.7f, 3.6f}, {0, 6.7f}},          Color::hex(0xf9df9a),
            palette::darkWood, {palette::tile, palette::darkWood}, false};
  }
  return {{9, 10},        {{4.5f, 4}, {3, 6.3f}, {0, 7.7f}}, palette::barnRed,
          palette::white, {palette::green, palette::white},  true};
}

void drawFooting(MeshBuilder& mesh, const Design& design) {
  mesh.block(-math::up, {design.size.x + 0.3f, 1 + floorHeight, design.size.y + 0.3f}, palette::stone);
  for (float x = 0.6f - design.size.x / 2; x < design.size.x / 2 - 0.3f; x += 0.62f) {
    mesh.block(math::up * floorHeight + math::right * x, {0.58f, 0.04f, design.size.y - 0.5f},
               palette::wood.shaded(mesh.random.range(0.9f, 1.15f)));
  }
}

void drawPosts(MeshBuilder& mesh, const Design& design) {
  mesh.mirrored([&] {
    for (const float z : design.bays()) {
      mesh.block({design.size.x / 2 - timber, 0, z}, {timber, design.eaves() - timber, timber}, palette::lightWood);
    }
  });
}

void drawBeams(MeshBuilder& mesh, const Design& design) {
  const float x = design.size.x / 2 - timber, y = design.eaves() - timber, end = design.bays().back();
  for (const float z : design.bays()) mesh.beam({-x, y, z}, {x, y, z}, timber * 0.9f, palette::lightWood);
  mesh.mirrored([&] {
    mesh.beam({x, y, -end}, {x, y, end}, timber * 0.95f, palette::lightWood);
    for (const float z : design.bays()) mesh.beam({x, y - 1.1f, z}, {x - 1.1f, y, z}, timber * 0.7f, palette::wood);
  });
}

void drawRafters(MeshBuilder& mesh, const Design& design) {
  // Draws the outline in by the thickness of a timber so that the frame stays under the roof. The
  // clamp keeps the ridge at x 0, where a negative x would make the mirrored rafters cross.
  const auto inside = [](Vec2 point, float z) { return Vec3(std::max(point.x - timber, 0.0f), point.y - timber, z); };
  mesh.mirrored([&] {
    for (std::size_t i = 1; i < design.gable.size(); ++i) {
      for (const float z : design.bays()) {
        mesh.beam(inside(design.gable[i - 1], z), inside(design.gable[i], z), timber * 0.8f, palette::lightWood);
      }
      mesh.beam(inside(design.gable[i], design.bays().front()), inside(design.gable[i], design.bays().back()),
                timber * 0.7f, palette::wood);
    }
  });
}

/// Those of the four walls whose numbers are given, each seen from both sides.
void drawSomeWalls(MeshBuilder& mesh, const Design& design, std::initializer_list<int> chosen) {
  onWalls(mesh, design.size, [&](int wall, float width) {
    if (std::ranges::find(chosen, wall) == chosen.end()) return;
    const float half = width / 2;
    // Odd walls are the sides and end level at the eaves; even ones are the gable ends. Both are
    // half outlines from the corner to the middle.
    const Gable top = wall % 2 ? Gable{{half, design.eaves()}, {0, design.eaves()}} : design.gable;
    std::vector<Vec3> outline{{half, 0, 0}};
    for (const Vec2& point : top) outline.emplace_back(point, 0);
    // Comes down the other side, leaving out the middle point, which the first loop has already
    // added. With its two feet, the house's gable end gets five points.
    for (auto point = top.rbegin() + 1; point != top.rend(); ++point) outline.emplace_back(-point->x, point->y, 0);
    outline.emplace_back(-half, 0, 0);
    mesh.sheet(outline, design.walls);
    if (design.isBarn) drawBoards(mesh, top, design.walls);
    drawStrip(mesh, {-half, design.eaves() - 0.1f}, {half, design.eaves() - 0.1f}, 0.26f, design.trim);
    mesh.mirrored([&] {
      drawStrip(mesh, {half - 0.14f, 0}, {half - 0.14f, design.eaves()}, 0.3f, design.trim, 0.07f);
    });
  });
}

void drawBackWall(MeshBuilder& mesh, const Design& design) { drawSomeWalls(mesh, design, {2}); }
void drawSideWalls(MeshBuilder& mesh, const Design& design) { drawSomeWalls(mesh, design, {1, 3}); }
void drawFrontWall(MeshBuilder& mesh, const Design& design) { drawSomeWalls(mesh, design, {0}); }

void drawRoofing(MeshBuilder& mesh, const Design& design) {
  drawRoof(mesh, design.gable, design.size.y, design.roofing, Lod::Near);
}

void drawOpenings(MeshBuilder& mesh, const Design& design) {
  const std::optional<Color> shutters = design.isBarn ? std::nullopt : std::optional(palette::blue);
  onWalls(mesh, design.size, [&](int wall, float width) {
    // The barn's windows stand further out to clear its door: 0.37 of 9 is 3.33, and the leaves
    // reach 2.15.
    const float x = wall % 2 ? width / 4 : width * (design.isBarn ? 0.37f : 0.3f);
    for (const float side : {-x, x}) {
      drawWindow(mesh, {side, 2.1f}, {1, 1.1f}, Lod::Near, shutters);
      if (!design.isBarn && wall == 0) drawFlowerBox(mesh, {side, 1.25f}, 1.3f);
    }
    if (wall % 2 == 0) drawWindow(mesh, {0, design.eaves() + 1.3f}, {1.1f, 1.2f}, Lod::Near, shutters);
  });
  // The placement holds as long as this variable lives, so it needs a name though nothing reads
  // it.
  const auto front = mesh.at({0, floorHeight, design.size.y / 2});
  if (!design.isBarn) return drawDoor(mesh, 0, palette::blue, Lod::Near);
  mesh.mirrored([&] { drawBracedDoor(mesh, {1.1f, 1.6f}, {2.1f, 3.1f}, design.walls.shaded(0.8f), Lod::Near); });
}

void drawTrimmings(MeshBuilder& mesh, const Design& design) {
  const Vec3 ridge = math::up * design.ridge();
  if (design.isBarn) {
    mesh.block(ridge, {1.3f, 1.4f, 1.3f}, palette::white).cone(ridge + math::up * 1.4f, 1.2f, 1, palette::green);
    mesh.sphere(ridge + math::up * 2.5f, Vec3(0.2f), palette::gold, 6);
  } else {
    drawChimney(mesh, ridge + Vec3(1.6f, -2, -1), 2.8f);
  }

  const float front = design.size.y / 2 + 0.25f, half = design.size.x / 2;
  constexpr std::array flags{palette::red, palette::yellow, palette::blue, palette::pink, palette::green};
  // Points 0 to 14 run from corner to corner on a parabola, 0.4 lower in the middle than at the
  // ends. Fourteen flags need that fifteenth point, as each hangs between its own and the next.
  const auto hung = [&](int flag) {
    const float across = float(flag) / 7 - 1;
    return Vec3(across * half, design.eaves() + 0.4f * across * across - 0.1f, front);
  };
  for (int flag = 0; flag < 14; ++flag) {
    const Vec3 tip = (hung(flag) + hung(flag + 1)) / 2.0f - math::up * 0.5f;
    mesh.sheet({hung(flag), tip, hung(flag + 1)}, flags[flag % flags.size()]);
  }
  mesh.mirrored([&] {
    const auto corner = mesh.at({half + 0.3f, -0.1f, front - 0.4f}, {}, Vec3(0.7f));
    drawCover(mesh, Cover::Bush);
  });
}

}  // namespace

Vec3 sizeOf(Building building) {
  const Design design = designOf(building);
  return {design.size.x, design.eaves(), design.size.y};
}

scene::Objects dressBuildingSite(scene::Object& object, Building building) {
  const auto show = [building](scene::Object& on, std::size_t number, void (*draw)(MeshBuilder&, const Design&)) {
    // The name must tell apart all that the recipe depends on, since the cache looks at nothing
    // else. Two sites of one building share their meshes.
    addMesh(on, fmt::format("building {} piece {}", int(building), number),
            [building, draw](MeshBuilder& mesh) { draw(mesh, designOf(building)); });
  };
  show(object, 0, drawFooting);
  scene::Objects pieces;
  for (const auto draw : {drawPosts, drawBeams, drawRafters, drawBackWall, drawSideWalls, drawFrontWall, drawRoofing,
                          drawOpenings, drawTrimmings}) {
    // The child is added first, so the pieces count from 1 and the footing keeps 0. The order of
    // the list is also the order of the answer.
    pieces.emplace_back(object.addChild("Piece"));
    show(*pieces.back(), pieces.size(), draw);
  }
  return pieces;
}

}  // namespace brindlemoor::art
