/*
 * Paints small country things, from herbs and a spring to a feast table, each with one function
 * that adds simple shapes to the MeshBuilder it is given. Many of the things that come in numbers
 * are spread with inSpiral and coloured by their index, which fixes their layout; only herbs and
 * leaves also draw on mesh.random. A function may leave grain or shading changed, so give each
 * mesh a builder of its own.
 */
#include "art/props/country_props.h"

namespace brindlemoor::art::country {
namespace {

using namespace palette;

constexpr Color festive[] = {red, yellow, blue, pink, green, purple, orange};

// Comes round to the first colour after the seventh. Count from 0: the cast turns a negative index
// into a huge one, which breaks the order.
Color festiveColor(int index) { return festive[std::size_t(index) % std::size(festive)]; }

/// The place of one of many things that fill a disc evenly, from its middle outwards.
Vec3 inSpiral(int index, float spacing) {
  // The root keeps the same area for each thing. With a spacing of 0.8, index 0 lies in the
  // middle, 1 at 0.8 and 2 at 1.13, each turned 137.5 degrees from the last.
  return math::heading(137.5f * float(index)) * spacing * std::sqrt(float(index));
}

// A flat diamond from the origin along +z. width is half of the full width.
void blade(MeshBuilder& mesh, float length, float width, Color color) {
  mesh.sheet({{}, {-width, 0, 0.45f * length}, {0, 0, length}, {width, 0, 0.45f * length}}, color);
}

void pumpkin(MeshBuilder& mesh, Vec3 foot, float size) {
  const auto placed = mesh.at(foot, {}, Vec3(size));
  // The last point, 0.56, lies lower than the shoulder at 0.62, which makes the hollow for the
  // stem.
  mesh.lathe({}, {{0.2f, 0}, {0.46f, 0.15f}, {0.5f, 0.38f}, {0.34f, 0.62f}, {0, 0.56f}}, orange, 9);
  mesh.rod({0, 0.55f, 0}, {0.06f, 0.78f, 0}, 0.07f, 0.04f, darkLeaf, 4);
}

}  // namespace

void herbs(MeshBuilder& mesh) {
  const auto lush = mesh.at({}, {}, Vec3(1.3f));
  for (int stalk = 0; stalk < 9; ++stalk) {
    // Tips lie half as far out again as the feet, so the stalks lean outwards and the middle one
    // stands straight.
    const Vec3 foot = inSpiral(stalk, 0.13f), tip = foot * 1.5f + math::up * mesh.random.range(0.55f, 0.85f);
    mesh.beam(foot, tip, 0.022f, darkLeaf).blob(tip, {0.055f, 0.13f, 0.055f}, stalk % 3 ? purple : white, 0);
    for (int each = 0; each < 4; ++each) {
      const auto turned = mesh.at(math::lerp(foot, tip, 0.1f + 0.16f * float(each)), {-25, 100 * each + 50 * stalk, 0});
      blade(mesh, 0.32f, 0.08f, each % 2 ? leaf : Color::hex(0x3fae7c));
    }
  }
}

void berryBush(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  mesh.blob({0, 0.6f, 0}, {0.9f, 0.75f, 0.8f}, darkLeaf, 0.08f, 1);
  mesh.mirrored([&] { mesh.blob({0.85f, 0.3f, 0}, Vec3(0.5f), leaf); });
  for (int berry = 0; berry < 22; ++berry) {
    const Vec3 out = math::euler(-float(berry) * 3.5f, float(berry) * 137.5f, 0) * math::forward;
    // The radii are 0.02 more than the bush's own, which puts the berries on its skin.
    mesh.blob(math::up * 0.6f + out * Vec3(0.92f, 0.77f, 0.82f), Vec3(0.085f), red, 0);
  }
}

void spring(MeshBuilder& mesh) {
  mesh.cylinder({0, -0.2f, 0}, 0.95f, 0.42f, water, 10).disc({0, 0.23f, -0.35f}, 0.28f, snow);
  mesh.grain = 0.07f;
  for (float angle = 0; angle < 360; angle += 36)
    mesh.blob(math::heading(angle) + math::up * 0.1f, {0.33f, 0.26f, 0.33f}, stone);
  mesh.blob({0, 0.55f, -1.3f}, {0.95f, 0.95f, 0.65f}, darkStone)
      .blob({0.2f, 1.3f, -1.3f}, {0.6f, 0.22f, 0.45f}, lushGrass);
  // The spout ends at z -0.5, where the stream starts; that falls to z -0.35, onto the white
  // patch.
  mesh.rod({0, 1.05f, -1}, {0, 0.95f, -0.5f}, 0.09f, 0.09f, wood)
      .rod({0, 0.95f, -0.5f}, {0, 0.2f, -0.35f}, 0.05f, 0.07f, glass);
}

void mushrooms(MeshBuilder& mesh) {
  for (int each = 0; each < 4; ++each) {
    // Each is smaller than the last: 1, 0.83, 0.66 and 0.49. A seventh would come out below zero.
    const auto placed = mesh.at(inSpiral(each, 0.38f), {}, Vec3(1 - 0.17f * float(each)));
    mesh.cylinder({}, 0.08f, 0.34f, cream, 5).lathe({}, {{0, 0.3f}, {0.3f, 0.3f}, {0.22f, 0.45f}, {0, 0.52f}}, red, 7);
    for (float angle = 20; angle < 360; angle += 120)
      mesh.disc(math::heading(angle) * 0.14f + math::up * 0.49f, 0.05f, white, 5);
  }
}

void lantern(MeshBuilder& mesh) {
  mesh.beam({0, -0.2f, 0}, {0, 2.1f, 0}, 0.09f, darkWood).beam({0, 2, 0}, {0, 2, 0.5f}, 0.07f, darkWood);
  mesh.cylinder({0, 1.45f, 0.42f}, 0.15f, 0.32f, lamplight, 6).cone({0, 1.77f, 0.42f}, 0.22f, 0.22f, iron, 6);
}

void strawBed(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  mesh.lathe({}, {{1.75f, -0.05f}, {1.4f, 0.05f}, {0, 0.05f}}, hay, 11);
  for (int straw = 0; straw < 60; ++straw) {
    const auto turned = mesh.at(inSpiral(straw, 0.21f) + math::up * 0.06f, {-6, straw * 71, 0});
    blade(mesh, 0.5f, 0.025f, straw % 2 ? thatch : cream);
  }
}

void leaves(MeshBuilder& mesh) {
  constexpr Color autumn[] = {autumnLeaf, red, yellow, barnRed, orange};
  for (int each = 0; each < 15; ++each) {
    // Later leaves lie further out and lower, from 0.16 down to 0.048, which heaps them up in the
    // middle.
    const Vec3 place = inSpiral(each, 0.16f) + math::up * (0.16f - 0.008f * float(each));
    const auto turned = mesh.at(place, {mesh.random.range(-30.0f, 0.0f), each * 83, mesh.random.range(-20.0f, 20.0f)});
    blade(mesh, 0.34f, 0.11f, autumn[each % 5]);
  }
}

void pumpkins(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  for (int each = 0; each < 3; ++each) pumpkin(mesh, inSpiral(each, 0.8f), 1 - 0.22f * float(each));
}

void paste(MeshBuilder& mesh) { mesh.blob({}, {0.062f, 0.085f, 0.064f}, leaf); }

void bandage(MeshBuilder& mesh) {
  for (int turn = 0; turn < 4; ++turn) {
    // The turns are 0.06 high but only 0.05 apart, so they overlap, and the tilt changes sides to
    // cross them.
    const auto tilted = mesh.at(math::up * (0.05f * float(turn) - 0.1f), {turn % 2 ? 8 : -8, 0, 0});
    mesh.cylinder({}, 0.072f, 0.06f, turn % 2 ? white : water);
  }
  mesh.box({0, 0, 0.076f}, {0.06f, 0.02f, 0.01f}, red).box({0, 0, 0.076f}, {0.02f, 0.06f, 0.01f}, red);
}

void flowerArch(MeshBuilder& mesh) {
  constexpr int steps = 14;
  constexpr float radius = 3.3f, postHeight = 2.2f;
  const auto rim = [&](int step) {
    return math::up * postHeight + math::euler(0, 0, 180.0f * float(step) / steps) * math::right * radius;
  };
  mesh.mirrored([&] {
    mesh.cylinder({radius, -0.3f, 0}, 0.14f, postHeight + 0.3f, white, 6).blob({radius, 0.3f, 0}, Vec3(0.5f), leaf);
  });
  // Fourteen stems join fifteen flowers, so the last step sets a flower only.
  for (int step = 0; step <= steps; ++step) {
    if (step < steps) mesh.rod(rim(step), rim(step + 1), 0.2f, 0.2f, step % 2 ? leaf : darkLeaf, 5);
    mesh.blob(rim(step), {0.27f, 0.27f, 0.33f}, std::array{pink, white, yellow}[step % 3]);
  }
  for (int flag = -3; flag <= 3; ++flag) {
    // Tops 0.72 apart and 0.72 wide just touch. The square lifts the outer flags by 0.315, so the
    // row sags in the middle.
    const Vec3 top{0.72f * float(flag), 4.1f + 0.035f * float(flag * flag), 0};
    mesh.sheet({top - math::right * 0.36f, top + math::right * 0.36f, top - math::up * 0.55f}, festiveColor(flag + 3));
  }
}

void balloons(MeshBuilder& mesh) {
  mesh.block({}, Vec3(0.25f), wood);
  mesh.shading = Shading::Smooth;
  for (int each = 0; each < 5; ++each) {
    const Vec3 knot = inSpiral(each, 0.36f) + math::up * (2.9f - 0.2f * float(each));
    mesh.sheet({{}, knot, knot + Vec3(0.025f, 0, 0.025f)}, white);
    mesh.lathe(knot, {{0, 0}, {0.26f, 0.25f}, {0.33f, 0.5f}, {0.22f, 0.73f}, {0, 0.8f}}, festiveColor(each), 7);
  }
}

void feastTable(MeshBuilder& mesh) {
  // The runner is 0.02 larger in length and height than the cloth, or the two would share faces
  // and flicker.
  mesh.box({0, 0.72f, 0}, {2.8f, 0.24f, 1.2f}, white).box({0, 0.72f, 0}, {2.82f, 0.26f, 0.45f}, red);
  mesh.mirrored([&] {
    mesh.block({1.1f, -0.1f, 0}, {0.12f, 0.8f, 0.9f}, wood).cylinder({0.95f, 0.85f, 0}, 0.3f, 0.08f, lightWood);
    for (int apple = 0; apple < 4; ++apple) mesh.blob(inSpiral(apple, 0.11f) + Vec3(0.95f, 1, 0), Vec3(0.09f), red, 0);
  });
  for (int tier = 0; tier < 3; ++tier) {
    // Three tiers of 0.2 from 0.85 end at 1.45, where the rod on top starts.
    mesh.cylinder({0, 0.85f + 0.2f * float(tier), 0}, 0.44f - 0.12f * float(tier), 0.2f, tier % 2 ? cream : pink, 10);
  }
  mesh.rod({0, 1.45f, 0}, {0, 1.75f, 0}, 0.02f, 0.06f, orange).blob({0, 1.8f, 0}, Vec3(0.07f), leaf);
}

void trophy(MeshBuilder& mesh) {
  mesh.block({0, -0.1f, 0}, {1, 1, 1}, white).box({0, 0.9f, 0}, {1.15f, 0.1f, 1.15f}, red);
  mesh.rod({0, 0.5f, 0.5f}, {0, 0.5f, 0.53f}, 0.24f, 0.24f, blue, 10)
      .rod({0, 0.5f, 0.5f}, {0, 0.5f, 0.55f}, 0.13f, 0.13f, gold, 10);
  const auto onTop = mesh.at({0, 0.95f, 0});
  mesh.shading = Shading::Smooth;
  mesh.lathe(
      {}, {{0.3f, 0}, {0.26f, 0.08f}, {0.07f, 0.16f}, {0.07f, 0.38f}, {0.3f, 0.55f}, {0.4f, 1}, {0.34f, 1}, {0, 0.7f}},
      gold, 12);
  mesh.mirrored([&] {
    mesh.rod({0.36f, 0.9f, 0}, {0.62f, 0.9f, 0}, 0.04f, 0.04f, gold)
        .rod({0.62f, 0.92f, 0}, {0.55f, 0.62f, 0}, 0.04f, 0.04f, gold);
    mesh.rod({0.55f, 0.62f, 0}, {0.25f, 0.52f, 0}, 0.04f, 0.04f, gold);
  });
}

}  // namespace brindlemoor::art::country
