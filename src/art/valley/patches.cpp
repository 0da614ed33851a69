/*
 * Draws the patches of the plan onto the land: paving for cobbles, and for fields a sheet of soil
 * with the crop on top. Heights are taken from the landscape point by point, so that everything
 * follows the slopes. drawPatch chooses the parts by kind and level of detail; crops are drawn
 * just for the near one. groundColor also serves the painted map, which keeps the two alike.
 */
#include "art/valley/cut.h"
#include "art/valley/scenery.h"

namespace brindlemoor::art {
namespace {

/// Lays a rectangle over the land, a little above it.
void drape(MeshBuilder& mesh, const Landscape& land, Vec2 centre, Vec2 size, Color color) {
  const Vec2 min = centre - size / 2.0f, max = centre + size / 2.0f;
  // Each is negative inside its edge and grows outwards.
  const Field edges[] = {[&](Vec3 point) { return min.x - point.x; }, [&](Vec3 point) { return point.x - max.x; },
                         [&](Vec3 point) { return min.y - point.z; }, [&](Vec3 point) { return point.z - max.y; }};
  // Keeps the sheet from lying in the same plane as the land, where the two would flicker through
  // each other.
  const auto above = mesh.at(math::up * 0.03f);
  forFaces(land.terrain, min, max, [&](Face face) {
    // Trims the land's own face by one edge after another, so the sheet has the exact shape of the
    // ground. A face may be cut away entirely, and is then left alone.
    for (const Field& edge : edges) face = face.empty() ? face : cut(face, edge).inside;
    mesh.polygon(face, color);
  });
}

/// Low ridges that run east over a patch.
void ridges(MeshBuilder& mesh, const Landscape& land, const Plan::Patch& patch, float pitch, float height,
            Color color) {
  const Vec2 corner = patch.at - patch.size / 2.0f;
  // Fits a whole number of rows to the patch: 20 metres at a pitch of 1.1 make 18 rows, each 1.11
  // wide. Half the pitch is the least that still gives a row, as a count of zero would divide by
  // zero.
  const float count = std::round(patch.size.y / pitch), width = patch.size.y / count;
  for (float row = 0.5f; row < count; ++row) {
    // Cut every 5 metres at most, so that a long ridge bends with the land rather than passing
    // through it.
    const Outline line =
        divided({corner + Vec2(0.4f, row * width), corner + Vec2(patch.size.x - 0.4f, row * width)}, 5);
    const auto crest = [&](std::size_t i) {
      // Draws the crest in at both ends, which makes them slope.
      const float inset = i == 0 ? 0.3f : i + 1 == line.size() ? -0.3f : 0;
      return land.onLand(line[i] + Vec2(inset, 0)) + math::up * height;
    };
    // `side` is -1 or 1. The feet lie 0.42 of a row from its middle, which leaves 0.16 of it bare
    // between ridges.
    const auto foot = [&](std::size_t i, float side) { return land.onLand(line[i] + Vec2(0, side * width * 0.42f)); };
    for (std::size_t i = 1; i < line.size(); ++i) {
      // Both quads run from low z to high z at one point and back at the next, so that they face
      // the same way.
      mesh.quad(foot(i - 1, -1), crest(i - 1), crest(i), foot(i, -1), color);
      mesh.quad(crest(i - 1), foot(i - 1, 1), foot(i, 1), crest(i), color);
    }
    const std::size_t last = line.size() - 1;
    mesh.triangle(foot(0, -1), foot(0, 1), crest(0), color).triangle(foot(last, 1), foot(last, -1), crest(last), color);
  }
}

/// Calls `visit` for the middle of each square of about that size.
void forSquares(const Plan::Patch& patch, float pitch, const std::function<void(Vec2)>& visit) {
  // The squares stretch to fill the patch: 7 metres at a pitch of 2.4 give 3 squares of 2.33.
  const Vec2 count = glm::round(patch.size / pitch);
  for (float row = 0.5f; row < count.y; ++row) {
    for (float column = 0.5f; column < count.x; ++column) {
      visit(patch.at + (Vec2(column, row) / count - 0.5f) * patch.size);
    }
  }
}

/// A plate of dried mud; the darker soil between neighbours shows as cracks.
void bakedClod(MeshBuilder& mesh, const Landscape& land, Vec2 middle, Color color) {
  const auto corner = [&](Vec2 offset) {
    // The noise is taken at the corner's place on the map. Neighbouring clods have their corners
    // almost at the same spot there, so they shift together and the crack between them stays open.
    // Moving the second sample by 40 gives z a shift of its own.
    const Vec2 shared = middle + offset, wander{noise(shared, 1.7f), noise(shared + 40.0f, 1.7f)};
    // The 0.93 opens the crack: at a pitch of 2.4, clods 2 * 1.17 * 0.93 = 2.18 wide leave about
    // 0.22.
    return land.onLand(middle + offset * 0.93f + wander * 0.75f) + math::up * 0.07f;
  };
  mesh.quad(corner({-1.17f, -1.22f}), corner({-1.17f, 1.22f}), corner({1.17f, 1.22f}), corner({1.17f, -1.22f}), color);
}

void wiltedShoot(MeshBuilder& mesh, Vec3 foot) {
  const auto drooping = mesh.at(foot, {0, mesh.random.range(0.0f, 360.0f), 0}, Vec3(1.35f));
  const Color straw = Color::hex(0x9c9a3c);
  mesh.sheet({{-0.06f, 0, 0}, {0, 0.55f, 0.08f}, {0.06f, 0, 0}}, straw);
  mesh.sheet({{0, 0.55f, 0.05f}, {0.13f, 0.4f, 0.3f}, {-0.05f, 0.2f, 0.42f}}, straw);
}

/// Rings of flagstones, each lapping a little under the one inside it.
void paving(MeshBuilder& mesh, const Landscape& land, const Plan::Patch& patch, Lod lod) {
  const int rings = lod == Lod::Near ? 6 : 1;
  for (int ring = 0; ring < rings; ++ring) {
    // Outer rings get more stones, from 8 up to 38, to keep them from growing too long.
    const int stones = lod == Lod::Near ? 8 + 6 * ring : 16;
    const auto corner = [&](int step, int edge) {
      const Vec2 out = onMap(math::heading(360.0f * float(step) / float(stones))) * patch.size / 2.0f;
      // Straight edges cut inside the circle: with 8 stones, their middles are at 0.92 of its
      // radius. Pushing the outer edge out by 1.08 makes up for that, and each ring lies 0.006
      // lower than the one inside it, so the overlapping parts do not share a plane.
      const float overlap = edge > ring ? 1.08f : 1;
      return land.onLand(patch.at + out * (float(edge) * overlap / float(rings))) +
             math::up * (0.06f - 0.006f * float(ring));
    };
    const Color color = ring % 5 == 0 && rings > 1 ? Color::hex(0xcf9c7c) : groundColor(patch.kind);
    for (int step = 0; step < stones; ++step) {
      mesh.quad(corner(step, ring), corner(step, ring + 1), corner(step + 1, ring + 1), corner(step + 1, ring), color);
    }
  }
}

void drawCrop(MeshBuilder& mesh, const Landscape& land, const Plan::Patch& patch) {
  const Color color = groundColor(patch.kind);

  if (patch.kind == Ground::Ploughed) ridges(mesh, land, patch, 1.1f, 0.2f, color.shaded(1.18f));
  if (patch.kind == Ground::Stubble) ridges(mesh, land, patch, 1.25f, 0.14f, palette::thatch);
  if (patch.kind == Ground::Wheat) ridges(mesh, land, patch, 2, 0.55f, palette::hay);
  if (patch.kind == Ground::Parched) {
    forSquares(patch, 2.4f, [&](Vec2 point) {
      bakedClod(mesh, land, point, color.shaded(mesh.random.range(1.1f, 1.2f)));
      wiltedShoot(mesh, land.onLand(point));
    });
  }
  if (patch.kind == Ground::Cabbages) {
    forSquares(patch, 2.2f, [&](Vec2 point) {
      // Changes over along z, which plants the two in bands. The test is against 0 because the
      // remainder is negative south of the origin: -3.3 / 2.2 becomes -1, and -1 % 2 is -1.
      const bool pumpkin = int(point.y / 2.2f) % 2 != 0;
      mesh.lathe(land.onLand(point), {{0.3f, 0}, {0.48f, 0.3f}, {0, 0.58f}},
                 pumpkin ? palette::orange : palette::lightLeaf, 5);
    });
  }
}

}  // namespace

Color groundColor(Ground kind) {
  switch (kind) {
    case Ground::Dirt: return palette::dirt;
    case Ground::Cobbles: return Color::hex(0xd3c8b0);
    case Ground::Flowers: return palette::grass;
    case Ground::Ploughed:
    case Ground::Cabbages: return palette::soil;
    case Ground::Parched: return Color::hex(0xb58f62);
    case Ground::Wheat: return Color::hex(0xe0b64e);
    case Ground::Stubble: return Color::hex(0xb9c05e);
  }
  // Reached just for a value outside the enum; a new kind needs a case of its own above.
  return {};
}

void drawPatch(MeshBuilder& mesh, const Landscape& land, const Plan::Patch& patch, Lod lod) {
  // Belongs to the mesh, not to the patch, so it is put back to 0 at the end for whatever is drawn
  // next.
  mesh.grain = 0.035f;
  if (patch.kind == Ground::Cobbles) paving(mesh, land, patch, lod);
  if (patch.isField()) drape(mesh, land, patch.at, patch.size, groundColor(patch.kind));
  if (lod == Lod::Near) drawCrop(mesh, land, patch);
  mesh.grain = 0;
}

}  // namespace brindlemoor::art
