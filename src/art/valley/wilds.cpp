/*
 * Supplies the cave, the waterfall and the camp as structure kinds, each with a drawing recipe and
 * the solids that stand for it. The cave comes from one table of cross-sections that its rock,
 * floor, crystals and solids all read, so a change there moves them together. The camp's and the
 * waterfall's solids repeat the drawn measures by hand and must be changed along with them. Far
 * versions leave out small details. Crystals and falling water are added to the site separately,
 * with materials of their own.
 */
#include "art/mesh_cache.h"
#include "art/valley/outline.h"
#include "art/valley/plants.h"
#include "art/valley/structures.h"
#include "platform/scene/time.h"

namespace brindlemoor::art {
namespace {

constexpr Color crag = Color::hex(0xa6a4a8), moss = Color::hex(0x6aa84c);

/// The cave's cross-sections, from its mouth inwards.
struct Vault {
  float z, halfWidth, height;
};
// Depth must keep falling from entry to entry, because faces, floor and walls are built between
// neighbours. The half-width of exactly 0 marks the closed end.
constexpr Vault vaults[] = {{0, 4.8f, 7},      {-5, 4.7f, 7.2f},  {-10, 4.8f, 7},    {-16, 4.7f, 7.3f}, {-20, 6.5f, 8},
                            {-24, 8.4f, 9.2f}, {-30, 8.4f, 9.2f}, {-34, 5.6f, 7.5f}, {-36, 0, 4}};
constexpr float rockThickness = 6;

/// Grass grows on whatever faces up.
void mossy(MeshBuilder& mesh, const std::function<void()>& draw) {
  // A normal with y above 0.8 is within about 37 degrees of straight up. Dividing the vertex's red
  // by that of `crag` carries its shade over to the moss, so this suits only things drawn in
  // shades of `crag`.
  mesh.retouched(draw, [](MeshBuilder::Vertex& vertex) {
    if (vertex.normal.y > 0.8f) vertex.color = moss.shaded(vertex.color.r / crag.r);
  });
}

/// From the foot of the wall at +x, over the top, to the foot of the other.
std::vector<Vec3> archOf(MeshBuilder& mesh, Vault vault, float roughness) {
  // In units of half-width and height. The feet start at -0.1 so that they are sunk in the ground:
  // 0.7 m for a vault 7 m high.
  constexpr Vec2 shape[] = {{1, -0.1f},      {1.02f, 0.35f},  {0.85f, 0.72f},  {0.45f, 0.95f}, {0, 1},
                            {-0.45f, 0.95f}, {-0.85f, 0.72f}, {-1.02f, 0.35f}, {-1, -0.1f}};
  std::vector<Vec3> arch;
  for (const Vec2& point : shape) {
    // The factor is never below 1, so roughness only widens the cave and cannot narrow the way
    // through.
    const Vec2 swollen = point * Vec2(vault.halfWidth, vault.height) * (1 + mesh.random.range(0.0f, roughness));
    // The end arch gets no shift in depth, so its points stay in one upright line and the walls
    // close on it.
    arch.emplace_back(swollen, vault.z + (vault.halfWidth > 0 ? mesh.random.range(-0.7f, 0.7f) : 0));
  }
  return arch;
}

/// Joins two arches with faces that are seen from outside when `to` lies further in.
void joinArches(MeshBuilder& mesh, const std::vector<Vec3>& from, const std::vector<Vec3>& to, Color color) {
  // Points are paired by index, so both arches need the same number; `archOf` always gives nine.
  for (std::size_t i = 1; i < from.size(); ++i) {
    mesh.triangle(from[i - 1], to[i - 1], to[i], color).triangle(from[i - 1], to[i], from[i], color);
  }
}

Color gloomAt(float z) { return math::lerp(crag.shaded(0.9f), Color::hex(0x6a6896), -z / 14); }

/// Calls `visit` about every `spacing` metres along the foot of both walls.
void forWallFeet(MeshBuilder& mesh, float spacing, const std::function<void(Vec3)>& visit) {
  Outline wall;
  // Here x is the half-width and y is the depth. The last entry has no width, so the walk goes on
  // round the back wall.
  for (const Vault& vault : vaults) wall.emplace_back(vault.halfWidth, vault.z);
  for (const Vec2& point : divided(wall, spacing)) {
    for (const float side : {-1.0f, 1.0f}) {
      // Nothing is placed in the first 2 m from the mouth, and about a third of the other spots
      // stay empty. The half metre each way keeps the two sides from matching: a point at depth
      // -10 gives -9.5 on the right and -10.5 on the left.
      if (point.y < -2 && mesh.random.value() < 0.65f) visit({point.x * side, 0, point.y + side * 0.5f});
    }
  }
}

void drawCaveFloor(MeshBuilder& mesh) {
  for (std::size_t i = 1; i < std::size(vaults); ++i) {
    const auto edge = [&](std::size_t vault, float side) {
      const float z = vaults[vault].z;
      const Color color = math::lerp(palette::dirt, Color::hex(0xb89c94), -z / 14);
      // The floor runs 1.5 m past the table's walls, since a foot can swell outwards by up to 8.4
      // * 0.14 = 1.18 m. The comparison counts as 1 for the last section and pushes its edge a
      // metre further in, under the end wall.
      return MeshBuilder::Vertex{
          {side * (vaults[vault].halfWidth + 1.5f), 0.04f, z - (vault + 1 == std::size(vaults))}, math::up, color};
    };
    mesh.triangle(edge(i - 1, -1), edge(i - 1, 1), edge(i, 1)).triangle(edge(i - 1, -1), edge(i, 1), edge(i, -1));
  }
}

void drawCave(MeshBuilder& mesh, Lod lod) {
  mesh.grain = 0.11f;
  std::vector<Vec3> inner, outer;
  for (const Vault& vault : vaults) {
    const bool isEnd = vault.halfWidth == 0;
    // The outer shell starts 2.5 m behind the mouth, so the rim slopes back. At the end it closes
    // 6 m further in than the inside does, which leaves rock between them.
    const Vault shell{vault.z - (isEnd ? 6 : 2.5f), isEnd ? 0 : vault.halfWidth + rockThickness - 0.6f,
                      vault.height + 4.5f};
    const std::vector<Vec3> nextInner = archOf(mesh, vault, 0.14f), nextOuter = archOf(mesh, shell, 0.16f);
    // The arches are passed in the opposite order to the shell's, which turns these faces towards
    // somebody standing inside.
    if (!inner.empty()) joinArches(mesh, nextInner, inner, gloomAt(vault.z));
    // On the first round there is no earlier shell, so the inner arch is joined to the outer one
    // and closes the rim round the mouth.
    mossy(mesh, [&] { joinArches(mesh, inner.empty() ? nextInner : outer, nextOuter, crag); });
    inner = nextInner, outer = nextOuter;
  }
  mossy(mesh, [&] {
    mesh.mirrored([&] {
      mesh.blob({8.2f, 1.6f, -0.6f}, {3.2f, 4.2f, 2.9f}, crag, 0.12f)
          .blob({5, 9.6f, -2.5f}, {3.4f, 2.4f, 3}, crag, 0.12f);
      mesh.blob({5.5f, 11.5f, -15}, {5, 4, 6}, crag);
    });
    mesh.blob({1, 15.5f, -26}, {8, 5, 8}, crag);
  });
  drawCaveFloor(mesh);
  // The details come last, so leaving them out does not shift the random numbers that shaped the
  // rock.
  if (lod == Lod::Far) return;
  for (float z = -3; z > -33; z -= 1.7f) {
    // The roots are hidden above the roof even where it swells most: 9.2 * 1.14 = 10.49 in the
    // hall, and 7.3 * 1.14 = 8.32 in the passage. The longest tip hangs 8.6 - 3.6 = 5 m above the
    // floor.
    const Vec3 root{mesh.random.range(-3.0f, 3.0f), z < -22 ? 10.6f : 8.6f, z};
    mesh.lathe(root, {{0, -mesh.random.range(2.4f, 3.6f)}, {0.8f, 0}}, gloomAt(z).shaded(1.2f), 4);
  }
  for (float z = -2; z > -34; z -= 1.6f) {
    // `strewn` keeps the transform in force until the end of the round. The yaw changes by 160
    // degrees at each step, so that the repeated pebbles do not look alike.
    const auto strewn = mesh.at({mesh.random.range(-4.0f, 4.0f), 0.05f, z}, {0, z * 100, 0}, Vec3(1.5f));
    drawCover(mesh, Cover::Pebbles);
  }
  forWallFeet(mesh, 2.6f, [&](Vec3 foot) {
    const float size = mesh.random.range(0.6f, 1.1f);
    mesh.blob(foot * Vec3(1.08f, 1, 1), Vec3(size, size * 1.3f, size), gloomAt(foot.z).shaded(1.25f), 0.2f);
  });
}

void drawCrystals(MeshBuilder& mesh) {
  mesh.grain = 0.14f;
  forWallFeet(mesh, 4, [&](Vec3 foot) {
    const Color color = mesh.random.pick(std::array{Color::hex(0x74dcec), Color::hex(0xc99af5), Color::hex(0xf7a8d8)});
    // Clusters grow with depth: at z = -9 the last term adds 0.2 to the scale, at z = -27 it adds
    // 0.6.
    const auto cluster = mesh.at(foot * Vec3(0.96f, 1, 1), {}, Vec3(mesh.random.range(0.7f, 1.1f) - foot.z / 45));
    for (int shard = 0; shard < 4; ++shard) {
      // Shard 0 is the tall one, nearly upright; the other three lean 32 degrees outwards at 120
      // degree steps round it.
      const auto leaning = mesh.at({}, {shard ? 32 : 5, 120 * shard, 0}, Vec3(shard ? 0.7f : 1.1f));
      mesh.lathe({}, {{0.14f, -0.2f}, {0.26f, 1}, {0, 1.45f}}, color, 4);
    }
  });
}

void addCrystals(scene::Object& site) {
  auto& crystals = addMesh(site, "cave crystals", drawCrystals, cachedMaterial("crystal", {.emission = 0.9f}));
  crystals.castsShadow = false;
  crystals.drawDistance = 45;
}

Solids caveSolids() {
  Solids solids{solidBlock({0, 8, -18}, {17, 4, 36})};
  for (const float side : {-1.0f, 1.0f}) {
    // Stands in for the boulder beside the mouth. Its inner edge is at 8.1 - 3 = 5.1, outside the
    // opening's 4.8.
    solids.push_back(solidPost({side * 8.1f, 0, -0.8f}, 3, 6));
    for (std::size_t i = 1; i < std::size(vaults); ++i) {
      const Vec3 from{side * vaults[i - 1].halfWidth, 0, vaults[i - 1].z},
          to{side * vaults[i].halfWidth, 0, vaults[i].z};
      // The walls run towards -z, for which this cross product points to +x; `side` turns it
      // outwards on the other wall. Moving out by half the thickness puts the inner face on the
      // table's line.
      const Vec3 out = glm::normalize(glm::cross(to - from, math::up)) * side * rockThickness / 2.0f;
      solids.push_back(solidWall(from + out, to + out, rockThickness, 9));
      // From the hall inwards the walls turn sharply, and moving them outwards opens gaps at the
      // corners. A post fills each: its centre is 3.3 m from the corner and its radius is 3, so it
      // does not reach into the cave.
      if (i > 4) solids.push_back(solidPost(to + out * 1.1f, rockThickness / 2, 9));
    }
  }
  return solids;
}

constexpr float fallHeight = 13, fallFoot = -0.6f;

void drawCliff(MeshBuilder& mesh, Lod) {
  mesh.grain = 0.06f;
  mossy(mesh, [&] {
    // The top is at -1 + 13.8 = 12.8, so the water at `fallHeight` runs 0.2 m above the rock and
    // is not buried in it.
    mesh.block({0, -1, -9.2f}, {6, fallHeight + 0.8f, 18}, crag.shaded(0.8f));
    mesh.mirrored([&] {
      mesh.blob({5.6f, 2.5f, -1}, {4, 5.5f, 4}, crag, 0.15f, 1).blob({5, 9.5f, -2.2f}, {3.6f, 5.6f, 4}, crag, 0.15f, 1);
      mesh.blob({11, 3, -4}, {4.5f, 6, 4.5f}, crag).blob({6.5f, 10, -10}, {5, 6, 6}, crag);
    });
  });
}

render::TexturePtr paintStreaks() {
  return render::paintTile(128, 64, [](Vec2 uv) {
    // The sine makes one whole turn over v and the noise depends on u alone, so the top and bottom
    // edges meet when the tile repeats down the fall.
    const float wave =
        std::sin((uv.y + noise({uv.x, 0}, 0.06f)) * 2 * math::pi) * 0.6f + noise({uv.x, 9}, 0.04f) * 0.6f;
    return math::lerp(Color::hex(0x72c6ea), palette::snow, math::smoothStep(-0.2f, 0.8f, wave));
  });
}

/// A sheet of water, shaped for frames that are drawn. Its streaks run down it as its texture's offset falls.
class Cascade : public render::MeshRenderer {
 public:
  Cascade() { setMaterial(cachedMaterial("cascade", {.texture = paintStreaks()})); }

 private:
  void collect(render::Frame& frame) override {
    if (!mesh) shape();
    MeshRenderer::collect(frame);
  }

  void shape() {
    render::Mesh sheet;
    constexpr Vec3 course[] = {{2.4f, fallHeight, -12},
                               {2.4f, fallHeight, -0.3f},
                               {2.5f, fallHeight - 1.2f, 0.9f},
                               {2.7f, fallHeight / 2, 2},
                               {3.1f, fallFoot - 1, 2.8f}};
    float run = 0;
    for (std::uint32_t i = 0; i < std::size(course); ++i) {
      // One tile covers 6 m of the course whatever the length of a segment, so streaks are not
      // stretched. The first 11.7 m add 1.95, and the whole fall comes to about 4.5 tiles.
      if (i > 0) run += glm::distance(course[i - 1], course[i]) / 6;
      sheet.vertices.push_back({.position = course[i] * Vec3(-1, 1, 1), .uv = {0, run}});
      sheet.vertices.push_back({.position = course[i], .uv = {1, run}});
      // Each step adds a left vertex with an even index and then a right one with an odd index.
      // Step 1 thus joins 0, 2, 3 and 0, 3, 1.
      if (i > 0)
        sheet.indices.insert(sheet.indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }
    mesh = render::share(std::move(sheet));
  }
};

void drawWaterfall(MeshBuilder& mesh, Lod lod) {
  drawCliff(mesh, lod);
  if (lod == Lod::Far) return;
  for (float x = -3.2f; x < 3.5f; x += 1.3f) {
    mesh.blob({x, 0.3f, 3 + mesh.random.range(-0.4f, 0.5f)}, Vec3(1.1f, 0.8f, 1) * mesh.random.range(0.8f, 1.2f),
              palette::snow);
  }
}

void addCascade(scene::Object& site) { site.add<Cascade>().castsShadow = false; }

/// The trapper's tent, with his crates and a ring of stones for a fire.
void drawCamp(MeshBuilder& mesh, Lod lod) {
  mesh.gable({0, -0.2f, 0}, {4.6f, 3.1f, 4}, Color::hex(0xd9c79a));
  mesh.triangle({0.9f, 0, 2.03f}, {0, 2.3f, 2.03f}, {-0.9f, 0, 2.03f}, palette::ink);
  mesh.block({3, -0.2f, 0.8f}, {1.1f, 1.2f, 1.1f}, palette::wood);
  if (lod == Lod::Far) return;
  mesh.beam({0, 2.92f, -2.3f}, {0, 2.92f, 2.4f}, 0.12f, palette::darkWood);
  mesh.block({3, 1, 0.8f}, {0.7f, 0.6f, 0.7f}, palette::lightWood);
  const auto hearth = mesh.at({-3.6f, 0, 1.2f});
  mesh.lathe({}, {{0.95f, -0.1f}, {0.75f, 0.22f}, {0.55f, 0.05f}}, palette::darkStone, 7);
  mesh.cone({}, 0.4f, 0.75f, palette::orange, 5).cone({0.15f, 0, 0.2f}, 0.25f, 0.5f, palette::yellow, 4);
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    // The poles lean past the middle, so they cross at about 1.59 m, a little below their tops.
    mesh.beam(math::heading(yaw) * 0.9f, math::heading(yaw) * -0.12f + math::up * 1.8f, 0.07f, palette::darkWood);
  }
}

/// The tent, its ridge pole, the crates beside it, and the fire under its tripod.
Solids campSolids() {
  // At 1.35 m up the tent is (2.9 - 1.35) / 3.1 * 4.6 = 2.3 m wide, so the block's upper edges
  // just touch the slopes.
  Solids solids{solidBlock({}, {2.3f, 1.35f, 4})};  // What the tent's slopes leave inside.
  for (const float x : {-1.0f, 1.0f}) {
    const Vec3 eave{x * 2.3f, -0.2f, 0}, ridge{0, 2.9f, 0};
    // At right angles to the slope and pointing into the tent. Half the slab's 0.3 m along it
    // leaves the outer face level with the cloth.
    const Vec3 inwards = glm::normalize(Vec3(-x * 3.1f, -2.3f, 0));
    solids.push_back({physics::Shape::box({4, 0.3f, glm::distance(eave, ridge)}),
                      {(eave + ridge) / 2.0f + inwards * 0.15f, math::lookRotation(ridge - eave)}});
  }
  // The drawn pole is 4.7 m long; the capsule's length adds a radius of 0.08 at both ends. The
  // tripod's legs below do the same with 0.14.
  solids.push_back({physics::Shape::capsule(0.08f, 4.86f), {{0, 2.92f, 0.05f}, math::euler(90, 0, 0)}});
  solids.push_back(solidBlock({3, 0, 0.8f}, {1.1f, 1, 1.1f}));
  solids.push_back(solidBlock({3, 1, 0.8f}, {0.7f, 0.6f, 0.7f}));
  const Vec3 hearth{-3.6f, 0, 1.2f};
  solids.push_back({physics::Shape::capsule(0.25f, 0.8f), {hearth + math::up * 0.35f, {}}});
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    const Vec3 foot = hearth + math::heading(yaw) * 0.9f, top = hearth + math::heading(yaw) * -0.12f + math::up * 1.8f;
    solids.push_back({physics::Shape::capsule(0.07f, glm::distance(foot, top) + 0.14f),
                      {(foot + top) / 2.0f, math::fromTo(math::up, glm::normalize(top - foot))}});
  }
  return solids;
}

}  // namespace

std::vector<StructureKind> wildKinds() {
  return {
      {"cave", drawCave, caveSolids(), true, palette::darkStone, addCrystals},
      {"waterfall",
       drawWaterfall,
       {solidBlock({0, 0, -6}, {28, fallHeight, 16})},
       true,
       palette::darkStone,
       addCascade},
      {"camp", drawCamp, campSolids(), false, palette::sand},
  };
}

}  // namespace brindlemoor::art
