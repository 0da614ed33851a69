/*
 * Models the six kinds of tree at three levels of detail and shows them singly or scattered.
 * `draw` builds a trunk and a crown from the kind's entry in `looks`, and `dress` gives either
 * sort of renderer the material at once and the cached meshes later, in `prepare`. `crownOf`
 * repeats the crown's measurements as plain ellipsoids, so a change to the shape of a crown has to
 * be made there too.
 */
#include <fmt/format.h>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "art/mesh_cache.h"
#include "art/valley/plants.h"

namespace brindlemoor::art {
namespace {

enum class Range { Near, Middle, Far };
constexpr float middleFrom = 27, farFrom = 70;

struct Look {
  Color leaves;
  Color bark;
  float crownHeight;  ///< Of its centre.
  Vec3 crownRadii;
  float girth;
};

constexpr Color bark = Color::hex(0x8f6541);
// Indexed by the number of the `Tree`, so the entries must follow the order of that enum.
constexpr Look looks[treeKinds] = {
    {Color::hex(0x5cac40), bark, 6.3f, {3.1f, 2.6f, 3.1f}, 0.42f},
    {palette::lightLeaf, Color::hex(0xeee9dc), 6.6f, {1.9f, 3.0f, 1.9f}, 0.24f},
    {Color::hex(0x388c58), Color::hex(0x7d5438), 6.5f, {2.9f, 4.2f, 2.9f}, 0.34f},
    {Color::hex(0xff9636), bark, 5.9f, {2.7f, 2.5f, 2.7f}, 0.34f},
    {Color::hex(0xffb3cc), Color::hex(0x6e4a3e), 5.2f, {2.7f, 1.9f, 2.7f}, 0.3f},
    {Color::hex(0x72c046), bark, 4.3f, {2.3f, 1.7f, 2.3f}, 0.3f},
};

/// Cool and dark beneath, warm and light on top.
void sunlit(MeshBuilder& mesh, const Look& look, const std::function<void()>& draw) {
  // The vertices to be tinted are in the mesh's space, so the crown's lowest and highest points
  // are taken there too. For an oak at the origin the tint runs from 3.7 to 8.9.
  const float floor = mesh.toMesh(math::up * (look.crownHeight - look.crownRadii.y)).y;
  const float top = mesh.toMesh(math::up * (look.crownHeight + look.crownRadii.y)).y;
  mesh.retouched(draw, [&](MeshBuilder::Vertex& vertex) {
    const float height = math::inverseLerp(floor, top, vertex.position.y);
    vertex.color = vertex.color * math::lerp(Color{0.9f, 0.92f, 0.98f}, Color{1.12f, 1.08f, 1}, height);
  });
}

void trunk(MeshBuilder& mesh, const Look& look, Range range) {
  const float girth = look.girth, top = look.crownHeight;
  if (range == Range::Near) {
    mesh.lathe({}, {{girth * 2, -0.4f}, {girth * 1.1f, 0.7f}, {girth * 0.65f, top}}, look.bark, 6);
  } else {
    // Away from close view the trunk is a single cone. Like the close one it starts below 0, so
    // the foot stays in the ground on a slope.
    mesh.lathe({}, {{girth * 1.6f, -0.6f}, {0, top * 1.5f}}, look.bark, range == Range::Middle ? 4 : 3);
  }
}

void pineCrown(MeshBuilder& mesh, const Look& look, Range range) {
  const float foot = look.crownHeight - look.crownRadii.y + 0.9f, height = 2 * look.crownRadii.y;
  // Fewer tiers are made up for by taller cones, which keeps the outline. The four near tiers of a
  // pine end at about 12.1 m, and the two far ones at about 12.0 m.
  const int tiers = range == Range::Far ? 2 : 4, sides = range == Range::Near ? 8 : range == Range::Middle ? 6 : 5;
  for (int tier = 0; tier < tiers; ++tier) {
    const float share = float(tier) / float(tiers), radius = look.crownRadii.x * (1 - 0.8f * share);
    const auto turned = mesh.at(math::up * (foot + height * share * 0.85f), {0, 25.0f * float(tier), 0});
    mesh.lathe({}, {{radius, 0}, {0, height * (range == Range::Far ? 0.62f : 0.42f)}}, look.leaves, sides);
    if (range == Range::Near || (range == Range::Middle && tier == 0)) {
      // The cones are open below, so this shallow one closes the underside. In the middle range
      // only the lowest tier gets it, and in the far range none does.
      mesh.lathe({}, {{0, 0.4f}, {radius, 0}}, look.leaves.shaded(0.85f), sides);
    }
  }
}

void leafyCrown(MeshBuilder& mesh, const Look& look, Range range) {
  const Vec3 centre = math::up * look.crownHeight, radii = look.crownRadii;
  if (range == Range::Far) {
    // One blob stands in for the whole crown. It is wider than `radii` because the boughs of the
    // closer versions reach out to 1.46 times that.
    mesh.blob(centre - math::up * 0.15f, radii * Vec3(1.3f, 1.12f, 1.3f), look.leaves, 0.1f);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const float step = float(i);
    const Vec3 bough = centre + (math::heading(20 + 125 * step) * 0.78f + math::up * (0.16f * step - 0.48f)) * radii;
    mesh.blob(bough, radii * (0.68f - 0.04f * step), look.leaves.shaded(0.96f + 0.05f * step), 0.08f);
    if (range == Range::Middle) continue;
    const Vec3 fork = math::up * (look.crownHeight * 0.38f + 0.25f * step);
    const auto reaching = mesh.at(Pose{fork, math::fromTo(math::up, bough - fork)});
    // The limb runs a quarter further than the middle of its bough, so that its tip is hidden in
    // the leaves. For an oak's first bough, 3.6 m away, it is 4.5 m long and ends 0.9 m past the
    // middle, where the leaves reach at least 1.7 m.
    mesh.lathe({}, {{look.girth * 0.6f, 0}, {0, glm::distance(fork, bough) * 1.25f}}, look.bark, 4);
  }
  const bool near = range == Range::Near;
  mesh.blob(centre + math::up * 0.2f, radii * (near ? 0.95f : 1.05f), look.leaves, 0.08f, near ? 1 : 0);
}

/// How far from a point the outermost face of a mesh lies in a direction.
float reachOf(const MeshBuilder& mesh, Vec3 from, Vec3 direction) {
  float farthest = 0;
  // Each three vertices in a row form a triangle. `direction` must have length 1 for the result to
  // be in metres. Since the search starts from 0, faces behind `from` don't count, and a ray that
  // meets nothing gives 0.
  for (auto corner = mesh.vertices().begin(); corner != mesh.vertices().end(); corner += 3) {
    Vec2 within;
    float distance = 0;
    if (glm::intersectRayTriangle(from, direction, corner[0].position, corner[1].position, corner[2].position, within,
                                  distance)) {
      farthest = std::max(farthest, distance);
    }
  }
  return farthest;
}

void appleCrown(MeshBuilder& mesh, const Look& look, Range range) {
  // The crown is built apart so that `reachOf` measures it in the tree's own space, without the
  // trunk or whatever else `mesh` holds.
  MeshBuilder crown;
  crown.grain = mesh.grain;
  leafyCrown(crown, look, range);
  mesh.append(crown);
  const Vec3 centre = math::up * look.crownHeight;
  for (int i = 0; i < 20 && range == Range::Near; ++i) {
    // The turn of 137.5 degrees spreads the apples round the crown, while the upward part steps
    // through -1, -0.64, -0.28, 0.08 and 0.44, so that more of them hang in the lower half. Each
    // has a radius of 0.21 but its middle only 0.07 outside the leaves, so it sits partly in them.
    const Vec3 out = glm::normalize(math::heading(137.5f * float(i)) + math::up * (float(i % 5) * 0.36f - 1));
    mesh.blob(centre + out * (reachOf(crown, centre, out) + 0.07f), Vec3(0.21f), palette::red, 0);
  }
}

void birchMarks(MeshBuilder& mesh, const Look& look) {
  for (int i = 0; i < 5; ++i) {
    const auto side = mesh.at(math::up * (1 + 0.55f * float(i)), {0, 120.0f * float(i), 0});
    // The distance from the axis shrinks as the trunk tapers, from 0.97 of the girth at 1 m to
    // 0.83 at 3.2 m, which keeps the marks close to the bark.
    mesh.panel({0, 0, look.girth * (0.97f - 0.035f * float(i))}, {0.2f, 0.09f}, palette::iron);
  }
}

void draw(MeshBuilder& mesh, Tree kind, Range range) {
  const Look& look = looks[int(kind)];
  // The caller's grain is put back at the end. The trunk is drawn outside `sunlit`, so its bark
  // keeps its plain colour, while limbs within the crown are tinted with the leaves.
  const float grain = std::exchange(mesh.grain, 0.06f);
  trunk(mesh, look, range);
  sunlit(mesh, look, [&] {
    (kind == Tree::Pine ? pineCrown : kind == Tree::Apple ? appleCrown : leafyCrown)(mesh, look, range);
  });

  if (kind == Tree::Birch && range == Range::Near) birchMarks(mesh, look);
  mesh.grain = grain;
}

template <class Renderer>
void dress(Deferred<Renderer>& renderer, Tree kind) {
  renderer.setMaterial(cachedMaterial("tree", {.color = colors::white.shaded(1.06f), .sway = 0.012f}));
  renderer.prepare = [kind](Renderer& self) {
    const auto mesh = [](Tree tree, Range range) {
      return cachedMesh(fmt::format("tree {} {}", int(tree), int(range)),
                        [&](MeshBuilder& builder) { draw(builder, tree, range); });
    };
    // Each mesh in view is a draw call, so the rarer kinds do without the middle one, and like shapes share a shadow.
    self.mesh = mesh(kind, Range::Near);
    if (kind == Tree::Oak || kind == Tree::Pine) {
      self.details = {{middleFrom, mesh(kind, Range::Middle)}, {farFrom, mesh(kind, Range::Far)}};
    } else {
      // The change comes at 48.5 m, halfway between the two distances used for oaks and pines.
      self.details = {{(middleFrom + farFrom) / 2, mesh(kind, Range::Far)}};
    }
    // The shadow is the far mesh, even for a tree seen close up. A maple borrows the oak's and a
    // cherry the apple tree's, under the same cache keys.
    self.shadowMesh = mesh(kind == Tree::Maple ? Tree::Oak : kind == Tree::Cherry ? Tree::Apple : kind, Range::Far);
  };
}

}  // namespace

void drawTree(MeshBuilder& mesh, Tree kind, Lod lod) { draw(mesh, kind, lod == Lod::Near ? Range::Near : Range::Far); }

std::vector<CrownPart> crownOf(Tree kind) {
  const Look& look = looks[int(kind)];
  const Vec3 centre = math::up * look.crownHeight, radii = look.crownRadii;
  if (kind == Tree::Pine) {
    // Cones that narrow upwards: a broad lower half, a slim upper one.
    const float foot = look.crownHeight - radii.y + 0.9f, height = 2 * radii.y;
    // For a pine these span about 2.8 to 7.8 m and 5.3 to 12.0 m, so they overlap and leave no gap
    // between the halves.
    return {{math::up * (foot + 0.25f * height), Vec3(0.9f * radii.x, 0.3f * height, 0.9f * radii.x)},
            {math::up * (foot + 0.65f * height), Vec3(0.55f * radii.x, 0.4f * height, 0.55f * radii.x)}};
  }
  // The boughs and the heart of `leafyCrown`.
  std::vector<CrownPart> parts{{centre + math::up * 0.2f, radii * 0.95f}};
  for (int i = 0; i < 3; ++i) {
    const float step = float(i);
    const Vec3 bough = centre + (math::heading(20 + 125 * step) * 0.78f + math::up * (0.16f * step - 0.48f)) * radii;
    parts.push_back({bough, radii * (0.68f - 0.04f * step)});
  }
  return parts;
}

void addTree(scene::Object& object, Tree kind) {
  dress(object.add<Deferred<render::MeshRenderer>>(), kind);
  // Null copies mark a single tree, which stands where its object does.
  object.add<Trees>(kind, nullptr);
}

void scatter(scene::Object& object, Tree kind, render::ScatterRenderer::LayoutPtr copies) {
  // The renderer has to get its copies first, because the next line moves the pointer away.
  dress(object.add<Deferred<render::ScatterRenderer>>(nullptr, copies), kind);
  object.add<Trees>(kind, std::move(copies));
}

}  // namespace brindlemoor::art
