/*
 * Builds the small meshes that cover the ground, from grass to rocks, and attaches a renderer that
 * shows many copies of one. `drawCover` picks the drawing routine for a kind, and the routines
 * share `blade` and `clump` for whatever is grassy. `scatter` takes its distances and flags from
 * `showingOf` and leaves the mesh to a `prepare` callback, which asks the mesh cache for it and
 * runs `drawCover` from there. All copies in a layout therefore show the same mesh, random
 * variation included.
 */
#include <fmt/format.h>

#include "art/mesh_cache.h"
#include "art/valley/plants.h"

namespace brindlemoor::art {
namespace {

/// Lit as the ground is, whichever way it faces, so that it never shows as a dark speck.
void blade(MeshBuilder& mesh, Vec3 foot, Vec3 tip, float width, float yaw, Color root, Color top) {
  const Vec3 half = math::heading(yaw) * width / 2.0f;
  const MeshBuilder::Vertex a{foot - half, math::up, root}, b{tip, math::up, top}, c{foot + half, math::up, root};
  mesh.triangle(a, b, c);
}

// Spreads the blades evenly round the middle and leans them outwards. With 5 blades they stand 72
// degrees apart, so a jitter of up to 20 either way still leaves 32 between neighbours.
void clump(MeshBuilder& mesh, int blades, float height, float width, Color root, Color top) {
  for (int i = 0; i < blades; ++i) {
    const float yaw = 360.0f * float(i) / float(blades) + mesh.random.range(-20.0f, 20.0f);
    const Vec3 out = math::heading(yaw), tip = out * height * 0.45f + math::up * height * mesh.random.range(0.7f, 1.1f);
    // The feet sit 0.03 below the ground so that no gap shows under them, and the extra 60 degrees
    // keep a blade from lying in the plane in which it leans.
    blade(mesh, out * width * 0.4f - math::up * 0.03f, tip, width, yaw + 60, root, top);
  }
}

// Five petals, 72 degrees apart and 46 wide, which leaves gaps of 26 between them.
void flowerHead(MeshBuilder& mesh, Color petals, Color heart) {
  constexpr float radius = 0.15f;
  for (float yaw = 0; yaw < 360; yaw += 72) {
    // Each petal starts 0.03 beyond the centre, on its far side, so the petals overlap in the
    // middle instead of meeting in a point.
    mesh.triangle(math::heading(yaw) * -0.03f, math::heading(yaw - 23) * radius, math::heading(yaw + 23) * radius,
                  petals);
  }
  // Raised a little, or it would lie in the same plane as the petals and flicker.
  mesh.disc(math::up * 0.015f, 0.05f, heart, 4);
}

// One flower for each entry of `petals`, spiralling outwards and getting shorter. The third has
// step 2: it stands at 275 degrees, 0.54 from the middle and 0.28 high. The height passes zero
// after the eighth flower, so longer lists would put heads underground.
void flowers(MeshBuilder& mesh, const std::vector<Color>& petals, Color heart) {
  for (std::size_t i = 0; i < petals.size(); ++i) {
    const float step = float(i), yaw = 137.5f * step;
    const Vec3 foot = math::heading(yaw) * (0.2f + 0.17f * step), head = foot + math::up * (0.38f - 0.05f * step);
    blade(mesh, foot, head, 0.08f, yaw, palette::lushGrass, palette::lushGrass);
    // Has to stay in scope while the head is drawn, since the tilt of 28 degrees holds for as long
    // as this object lives.
    const auto nodding = mesh.at(head, {28, yaw, 0});
    // Turning the normals up again gives the tilted head the same light as its stem.
    mesh.retouched([&] { flowerHead(mesh, petals[i], heart); },
                   [](MeshBuilder::Vertex& vertex) { vertex.normal = math::up; });
  }
}

void bush(MeshBuilder& mesh, Lod lod) {
  const Color leaves = Color::hex(0x5cb04a);
  mesh.blob({0, 0.55f, 0}, {1.15f, 0.95f, 1.15f}, leaves, 0.1f);
  if (lod == Lod::Far) return;
  mesh.blob({0.9f, 0.3f, 0.3f}, {0.8f, 0.65f, 0.8f}, leaves.shaded(1.12f), 0.1f);
  mesh.blob({-0.7f, 0.25f, -0.5f}, {0.7f, 0.6f, 0.7f}, leaves.shaded(1.06f), 0.1f);
  // Blossoms are placed by tilting the space about the bush's middle, then going up. The last one
  // is tilted 25 + 42 = 67 degrees and lies 1.1 out, against 0.98 for the first, because the bush
  // is wider than it is high.
  for (int i = 0; i < 7; ++i) {
    const auto bloom = mesh.at({0, 0.55f, 0}, {25.0f + 7 * float(i), 137.5f * float(i), 0});
    mesh.disc({0, 0.98f + 0.02f * float(i), 0}, 0.11f, i % 3 ? palette::white : palette::blossom, 4);
  }
}

void rock(MeshBuilder& mesh) { mesh.blob({0, 0.2f, 0}, {1.1f, 0.85f, 0.9f}, palette::stone.shaded(1.12f), 0.2f); }

// Six fronds, each of two triangles: one widens from the root to `left` and `right`, the other
// narrows to a tip that hangs slightly lower.
void fern(MeshBuilder& mesh) {
  for (int i = 0; i < 6; ++i) {
    const auto frond = mesh.at({}, {mesh.random.range(-12.0f, 8.0f), 60.0f * float(i), 0});
    const Vec3 left{-0.15f, 0.42f, 0.42f}, right{0.15f, 0.42f, 0.42f};
    mesh.triangle({{}, math::up, palette::darkLeaf}, {left, math::up, palette::lightLeaf},
                  {right, math::up, palette::leaf});
    mesh.triangle(left, {0, 0.36f, 0.9f}, right, palette::lightLeaf);
  }
}

void toadstools(MeshBuilder& mesh) {
  for (const float size : {1.0f, 0.65f}) {
    // The position follows from the size: the large one stands at x = 0 and the small one at x =
    // -0.35.
    const auto one = mesh.at({size - 1, 0, 0}, {}, Vec3(size));
    mesh.lathe({}, {{0.09f, 0}, {0, 0.42f}}, palette::cream, 4);
    mesh.lathe({}, {{0.24f, 0.24f}, {0.15f, 0.37f}, {0, 0.42f}}, palette::red, 5);
    // Just above the cap's peak at 0.42, so that the spot isn't buried in it.
    mesh.disc({0.03f, 0.425f, 0}, 0.05f, palette::white, 4);
  }
}

// Radii of 0.13, 0.10 and 0.07 at distances of 0, 0.3 and 0.6, paler as they shrink.
void pebbles(MeshBuilder& mesh) {
  for (int i = 0; i < 3; ++i) {
    const float size = 0.13f - 0.03f * float(i);
    const Color color = math::lerp(palette::dirt, palette::cream, 0.3f * float(i));
    mesh.lathe(math::heading(150.0f * float(i)) * (0.3f * float(i)), {{size, -0.01f}, {0, size * 0.4f}}, color, 5);
  }
}

void reeds(MeshBuilder& mesh) {
  clump(mesh, 5, 1.2f, 0.14f, palette::darkLeaf, palette::lightLeaf);
  for (const Vec3& tip : {Vec3(0.12f, 1.55f, 0), Vec3(-0.15f, 1.3f, 0.1f)}) {
    // The yaw comes from the tip's x, which turns the two stalks differently, to 48 and -60
    // degrees.
    blade(mesh, {}, tip, 0.07f, tip.x * 400, palette::leaf, palette::leaf);
    // The head reaches from 0.41 below the tip to 0.07 above it and so hides the stalk's pointed
    // end.
    mesh.lathe(tip - math::up * 0.35f, {{0, -0.06f}, {0.065f, 0.04f}, {0, 0.42f}}, palette::darkWood, 3);
  }
}

void wheat(MeshBuilder& mesh) {
  for (int i = 0; i < 4; ++i) {
    const float yaw = 137.5f * float(i);
    const Vec3 foot = math::heading(yaw) * (0.15f + 0.13f * float(i));
    // Scaling the foot by 1.3 leans every stalk away from the middle, the outer ones more.
    const Vec3 tip = foot * 1.3f + math::up * mesh.random.range(0.9f, 1.15f);
    blade(mesh, foot, tip, 0.3f, yaw, palette::thatch.shaded(0.9f), Color::hex(0xffe588));
  }
}

// The pads lie at height 0, so the origin belongs on the water's surface.
void lilies(MeshBuilder& mesh) {
  mesh.disc({}, 0.42f, palette::leaf, 7).disc({0.7f, 0, 0.3f}, 0.3f, palette::lightLeaf, 6);
  mesh.lathe({}, {{0.05f, 0}, {0.2f, 0.16f}, {0, 0.08f}}, palette::blossom, 5);
}

// How a kind is shown once it is scattered.
struct Showing {
  float simplerFrom;  ///< Metres; 0 for a kind that has one shape.
  float drawDistance;
  bool castsShadow;
  bool sways;
};

Showing showingOf(Cover kind) {
  switch (kind) {
    case Cover::Bush: return {30, 110, true, false};
    case Cover::Rock: return {0, 170, false, false};
    case Cover::Daisies:
    case Cover::Wildflowers: return {0, 40, false, true};
    case Cover::Tuft: return {0, 34, false, true};
    case Cover::Toadstools:
    case Cover::Pebbles: return {0, 24, false, false};
    case Cover::Fern:
    case Cover::Lilies:
    case Cover::Reeds:
    case Cover::Wheat: return {0, 45, false, true};
  }
  // A kind that the switch doesn't list gets a draw distance of 0.
  return {};
}

}  // namespace

// Draws one plant or stone about the origin. Of the kinds here, the bush alone takes notice of
// `lod`.
void drawCover(MeshBuilder& mesh, Cover kind, Lod lod) {
  using namespace palette;
  switch (kind) {
    case Cover::Bush: return bush(mesh, lod);
    case Cover::Rock: return rock(mesh);
    case Cover::Tuft: return clump(mesh, 5, 0.4f, 0.15f, lushGrass, Color::hex(0xb2e065));
    case Cover::Daisies: return flowers(mesh, {white, white, yellow}, gold);
    case Cover::Wildflowers:
      return flowers(mesh, {Color::hex(0xff5a4a), Color::hex(0xb98cf5), Color::hex(0xff9cc4)}, cream);
    case Cover::Fern: return fern(mesh);
    case Cover::Toadstools: return toadstools(mesh);
    case Cover::Pebbles: return pebbles(mesh);
    case Cover::Reeds: return reeds(mesh);
    case Cover::Wheat: return wheat(mesh);
    case Cover::Lilies: return lilies(mesh);
  }
}

void scatter(scene::Object& object, Cover kind, render::ScatterRenderer::LayoutPtr copies) {
  const Showing showing = showingOf(kind);
  // Starts without a mesh; `prepare` fills it in.
  auto& renderer = object.add<Deferred<render::ScatterRenderer>>(nullptr, std::move(copies));
  // Double-sided because a blade is a single triangle, which would vanish when seen from behind.
  if (showing.sways) renderer.setMaterial(cachedMaterial("grass", {.doubleSided = true, .sway = 0.12f}));
  renderer.drawDistance = showing.drawDistance;
  renderer.castsShadow = showing.castsShadow;
  // Captures by value, since the callback outlives this call.
  renderer.prepare = [kind, showing](render::ScatterRenderer& self) {
    const auto mesh = [kind](Lod lod) {
      // The name holds both the kind and the level of detail, so the near and far shapes don't
      // take each other's place in the cache.
      return cachedMesh(fmt::format("cover {} {}", int(kind), int(lod)),
                        [&](MeshBuilder& builder) { drawCover(builder, kind, lod); });
    };
    self.mesh = mesh(Lod::Near);
    if (showing.simplerFrom > 0) self.details = {{showing.simplerFrom, mesh(Lod::Far)}};
  };
}

}  // namespace brindlemoor::art
