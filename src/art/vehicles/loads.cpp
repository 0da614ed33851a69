/*
 * Draws the goods a wagon can carry and attaches one of them to a parent as a child object. Most
 * recipes hand a small drawing function to `inRows`, which repeats it over a grid with slight
 * turns. The variation comes from the item's index and not from chance, so a load's layout is the
 * same each time.
 */
#include <fmt/format.h>

#include "art/mesh_cache.h"
#include "art/vehicles/wagon.h"

namespace brindlemoor::art {
namespace {

/// Draws at each place of a grid that fills a wagon's floor, counting them.
void inRows(MeshBuilder& mesh, int columns, int rows, float height, const std::function<void(int index)>& draw) {
  for (int i = 0; i < columns * rows; ++i) {
    // Centres the grid on the origin: two columns stand at x = -0.315 and 0.315, three rows at z =
    // -0.58, 0 and 0.58.
    const Vec2 cell = Vec2(i % columns, i / columns) - Vec2(columns - 1, rows - 1) / 2.0f;
    // The remainder gives a yaw from -5 to 5 degrees; items 0, 1 and 2 get -5, 2 and -2. `place`
    // must live until `draw` returns, as it holds the transform.
    const auto place = mesh.at({0.63f * cell.x, height, 0.58f * cell.y}, {0, float(i * 7 % 11 - 5), 0});
    draw(i);
  }
}

void drawHay(MeshBuilder& mesh) {
  mesh.grain = 0.05f;
  const auto bale = [&](int) {
    mesh.bevelledBox({0, 0.21f, 0}, {0.61f, 0.42f, 0.55f}, 0.06f, palette::hay);
    // The bands are a few millimetres larger than the bale, so they show on its top and sides.
    for (const float x : {-0.14f, 0.14f}) mesh.block({x, 0.04f, 0}, {0.025f, 0.385f, 0.555f}, palette::wood);
  };
  inRows(mesh, 2, 3, 0, bale);
  // A bale is 0.42 high and the layers are 0.41 apart, so they sink into each other slightly and
  // leave no gap.
  inRows(mesh, 2, 3, 0.41f, bale);
  inRows(mesh, 1, 2, 0.82f, bale);
}

void drawChurns(MeshBuilder& mesh) {
  mesh.shading = Shading::Smooth;
  inRows(mesh, 2, 3, 0, [&](int) {
    mesh.lathe({}, {{0.25f, 0}, {0.25f, 0.58f}, {0.14f, 0.76f}, {0.14f, 0.84f}}, palette::steel.shaded(1.15f), 9);
    mesh.lathe({}, {{0.257f, 0.47f}, {0.257f, 0.57f}}, palette::blue, 9);
    mesh.lathe({}, {{0.14f, 0.82f}, {0.19f, 0.87f}, {0, 0.93f}}, palette::steel, 9);
  });
}

void drawPaint(MeshBuilder& mesh) {
  inRows(mesh, 2, 3, 0, [&](int pot) {
    // With two columns the rows read 0 1, 2 0, 1 2, so no pot stands directly beside or behind one
    // of its own colour.
    const Color paint = std::array{palette::barnRed, palette::green, palette::white}[pot % 3];
    mesh.cylinder({}, 0.27f, 0.6f, palette::steel, 9).cylinder(math::up * 0.14f, 0.28f, 0.3f, paint, 9);
    mesh.disc(math::up * 0.61f, 0.23f, paint);
  });
}

void drawVegetables(MeshBuilder& mesh) {
  inRows(mesh, 2, 3, 0, [&](int crate) {
    // Indexed by crate without a check, so there must be at least as many crops as places in the
    // grid, now six.
    constexpr std::array crops{palette::lightLeaf, palette::red,    palette::orange,
                               palette::purple,    palette::yellow, palette::leaf};
    // Set again for every crate, because the vegetables of the one before leave smooth shading on.
    mesh.shading = Shading::Flat;
    mesh.block({}, {0.55f, 0.52f, 0.5f}, palette::darkWood);
    for (const float y : {0.02f, 0.2f, 0.38f}) mesh.block({0, y, 0}, {0.59f, 0.13f, 0.54f}, palette::lightWood);
    mesh.shading = Shading::Smooth;
    for (int i = 0; i < 5; ++i) {
      // Four lie in the corners and the fifth on top in the middle.
      const Vec3 place = i < 4 ? math::heading(45 + 90 * float(i)) * 0.18f + math::up * 0.58f : math::up * 0.72f;
      mesh.blob(place, Vec3(0.14f), crops[crate].shaded(0.9f + 0.04f * float(i)), 0.05f);
      mesh.cone(place + math::up * 0.11f, 0.05f, 0.08f, palette::darkLeaf, 3);
    }
  });
}

void drawPlanks(MeshBuilder& mesh) {
  for (int i = 0; i < 24; ++i) {
    const Vec3 place{0.3f * float(i % 4) - 0.45f, 0.06f + 0.125f * float(i / 4), 0};
    // The lower four layers of four planks are flush; the top two are 0.45 to 0.61 m longer.
    // Moving a plank back by half its overhang keeps the front ends level, so the extra length
    // sticks out behind.
    const float overhang = i < 16 ? 0 : 0.45f + 0.08f * float(i * 5 % 3);
    mesh.box(place - math::forward * (overhang / 2), {0.27f, 0.105f, 1.74f + overhang},
             palette::lightWood.shaded(0.88f + 0.04f * float(i * 7 % 5)));
  }
  // Slightly wider and higher than the stack, 1.19 against 1.17 and 0.75 against about 0.74, so
  // the battens show round it.
  for (const float z : {-0.5f, 0.5f}) mesh.block({0, 0, z}, {1.19f, 0.75f, 0.05f}, palette::darkWood);
}

void drawSacks(MeshBuilder& mesh) {
  mesh.shading = Shading::Smooth;
  inRows(mesh, 2, 3, 0, [&](int sack) {
    // Tilts each sack by up to 3 degrees one way and 6 the other.
    const auto slumped = mesh.at({}, {float(sack * 5 % 7) - 3, 0, float(sack * 3 % 5) * 3 - 6});
    const Color hessian = palette::sand.shaded(0.86f + 0.05f * float(sack % 3));
    mesh.lathe({}, {{0.2f, 0}, {0.3f, 0.18f}, {0.28f, 0.55f}, {0.07f, 0.78f}, {0.15f, 0.92f}, {0, 0.87f}}, hessian, 8);
    mesh.lathe({}, {{0.105f, 0.75f}, {0.1f, 0.81f}}, palette::barnRed, 8);
  });
}

void drawPumpkins(MeshBuilder& mesh) {
  mesh.shading = Shading::Smooth;
  const auto pumpkin = [&](int index) {
    const Color rind = palette::orange.shaded(0.94f + 0.04f * float(index % 3));
    const auto ribbed = [&](MeshBuilder::Vertex& vertex) {
      const Vec3 centre = mesh.toMesh({0, 0.24f, 0}), out = vertex.position - centre;
      // Measured from the pumpkin's own forward direction, so the yaw that the grid gives it does
      // not move the ribs.
      const float turn = math::yawOf(out) - math::yawOf(mesh.toMesh(math::forward) - mesh.toMesh({}));
      // The 12 sides put vertices 30 degrees apart, and 6 * 30 = 180 flips the cosine's sign from
      // one to the next. Every second line of vertices is therefore drawn in to 90 % and darkened.
      if (std::cos(math::radians(6 * turn)) > 0) return;
      vertex.position = centre + out * Vec3(0.9f, 1, 0.9f);
      vertex.color = rind.shaded(0.82f);
    };
    mesh.retouched(
        [&] {
          mesh.lathe({}, {{0.18f, 0}, {0.32f, 0.17f}, {0.3f, 0.36f}, {0.16f, 0.47f}, {0, 0.43f}}, rind, 12);
        },
        ribbed);
    mesh.rod({0, 0.42f, 0}, {0.03f, 0.57f, 0}, 0.045f, 0.028f, palette::darkLeaf, 4);
  };
  inRows(mesh, 2, 3, 0, pumpkin);
  // The upper row lies between the two columns below, and starts lower than their tops at 0.47 so
  // that it seems to rest in the hollow.
  inRows(mesh, 1, 3, 0.38f, pumpkin);
}

}  // namespace

scene::Object& addLoad(scene::Object& parent, Load load, Vec3 place) {
  // Indexed by the value of `Load`, so the order must follow that enum. The number in the mesh's
  // name keeps one load's mesh apart from another's.
  constexpr std::array recipes{drawHay, drawChurns, drawVegetables, drawPlanks, drawSacks, drawPumpkins, drawPaint};
  scene::Object& object = parent.addChild("load", place);
  addMesh(object, fmt::format("wagon load {}", int(load)), recipes[std::size_t(load)]);
  return object;
}

}  // namespace brindlemoor::art
