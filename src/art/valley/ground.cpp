/*
 * Builds the valley's ground, its water and the hills and mountains around it as coloured
 * triangles in a MeshBuilder. For a chunk, drawGround passes each terrain face to drawFace, which
 * cuts it by height and by the landscape's distance to dirt, so sand, dirt and grass can meet
 * inside a face and not just at its edges. Water is a separate sheet over the whole map. The
 * horizon starts from the terrain's own edge points and moves outward in rings. The land is only
 * read; the mesh takes the output and supplies the random numbers.
 */
#include "art/valley/cut.h"
#include "art/valley/scenery.h"

namespace brindlemoor::art {
namespace {

constexpr float beachHeight = waterSurface + 0.42f;
constexpr float hillFoot = 5;
constexpr Color cloverTone{0.9f, 0.95f, 0.95f}, untroddenTone{0.955f, 0.945f, 0.91f};
constexpr Color forestFloor = Color::hex(0x5aa048), hillGrass = Color::hex(0x55a04a), hillHay = Color::hex(0xb5cb58);
constexpr Color trodden = Color::hex(0xdcb980);
constexpr Color wornGrass = Color::hex(0xa9bf58), riverBed = Color::hex(0xb9b184);

// Fills the face as a fan from its first corner, so the face has to be convex. With fewer than
// three corners the loop doesn't run, which lets drawFace pass on the empty inside of a cut.
void paint(MeshBuilder& mesh, const Face& face, Vec3 normal, const std::function<Color(Vec3)>& colorAt) {
  std::vector<MeshBuilder::Vertex> corners;
  for (const Vec3& point : face) corners.push_back({point, normal, colorAt(point)});
  for (std::size_t i = 2; i < corners.size(); ++i) mesh.triangle(corners[0], corners[i - 1], corners[i]);
}

Color dirtColor(Vec3 point) { return trodden.shaded(1 + 0.035f * noise(onMap(point), 8)); }

Color sandColor(Vec3 point) {
  return math::lerp(palette::sand, riverBed, math::inverseLerp(waterSurface + 0.2f, waterSurface - 0.6f, point.y));
}

/// Paints a face in two tones, the second where `patches` is negative; from afar it has only the first.
void mottle(MeshBuilder& mesh, const Face& face, Vec3 normal, const std::function<Color(Vec3)>& colorAt,
            const Field& patches, Color tone, Lod lod) {
  // drawFace hands over lane.inside even when no part of the face is dirt, so an empty face has to
  // stop here, before the cut.
  if (face.empty()) return;
  if (lod == Lod::Far) return paint(mesh, face, normal, colorAt);
  const Cut pieces = cut(face, patches);
  paint(mesh, pieces.inside, normal, [&](Vec3 point) { return colorAt(point) * tone; });
  for (const Face& rest : pieces.outside) paint(mesh, rest, normal, colorAt);
}

void drawFace(MeshBuilder& mesh, const Landscape& land, const Face& face, Lod lod) {
  const Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
  const Vec3 middle = (face[0] + face[1] + face[2]) / 3.0f;
  const bool isHill = middle.y > hillFoot;
  const float facet = 1 + (isHill ? 0.06f : 0.018f) * noise(onMap(middle), 0.37f);
  const auto grass = [&](const Face& piece) {
    mottle(
        mesh, piece, normal, [&](Vec3 point) { return grassColor(land, point).shaded(facet); },
        [](Vec3 point) { return 0.3f - noise(onMap(point) + 1.3f, 6.3f); }, cloverTone, isHill ? Lod::Far : lod);
  };
  const auto dirt = [&](const Face& piece) {
    const auto untrodden = [&](Vec3 point) {
      const float inside = -land.toDirt.at(onMap(point));
      // `inside` is the depth into the dirt. The result is negative, hence untrodden, in the outer
      // 0.75 and again beyond a depth of 3 where the noise passes about 0.27. At 0.5 the first
      // term gives -0.25; at 2 both terms are at least 1, so the ground stays trodden.
      return std::min(inside - 0.75f, std::max(3 - inside, 0.8f - 3 * noise(onMap(point), 6.5f)));
    };
    mottle(mesh, piece, normal, dirtColor, untrodden, untroddenTone, lod);
  };
  const bool isDry = std::min({face[0].y, face[1].y, face[2].y}) > beachHeight;
  // Skips both cuts for a face that neither sand nor dirt should reach. The 4.5 is measured from
  // the middle, so it has to cover the way to the farthest corner plus the wobble of the lane's
  // edge, or a lane could stop short at a face's border.
  if (isDry && land.toDirt.at(onMap(middle)) > 4.5f) return grass(face);

  const Cut shore = cut(face, [](Vec3 point) { return point.y - beachHeight; });
  paint(mesh, shore.inside, normal, sandColor);
  for (const Face& dry : shore.outside) {
    const Cut lane = cut(dry, [&](Vec3 point) { return land.toDirt.at(onMap(point)) + 0.4f * noise(onMap(point), 3); });
    dirt(lane.inside);
    std::ranges::for_each(lane.outside, grass);
  }
}

/// The points of the terrain's edge that the hills beyond are joined to, clockwise from above.
std::vector<Vec3> rim(const physics::Heightfield& terrain) {
  // The column count serves both directions, so the terrain has to be square. Each side leaves out
  // its last corner, which starts the next side: with last = 4 and edgeStride = 2 the walk gives
  // eight points and no duplicate.
  const int last = terrain.columns - 1;
  std::vector<Vec3> points;
  for (int i = 0; i < last; i += edgeStride) points.push_back(terrain.corner(0, i));
  for (int i = 0; i < last; i += edgeStride) points.push_back(terrain.corner(i, last));
  for (int i = last; i > 0; i -= edgeStride) points.push_back(terrain.corner(last, i));
  for (int i = last; i > 0; i -= edgeStride) points.push_back(terrain.corner(i, 0));
  return points;
}

/// A few firs of three faces each, on a triangle of the far hills.
void drawFarWood(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
  for (int i = 0; i < 6; ++i) {
    const Vec3 foot = math::lerp(a, math::lerp(b, c, mesh.random.value()), mesh.random.value());
    const float size = mesh.random.range(0.8f, 1.3f);
    if (hillWoods(onMap(foot)) < 0) continue;
    // The yaw comes from the size: 0.8 gives 720 degrees and 1.3 gives 1170, a spread of more than
    // a full turn. The lathe starts 1 below the foot so that the base doesn't float on a slope.
    const auto standing = mesh.at(foot, {0, size * 900, 0}, Vec3(size));
    mesh.lathe({}, {{4.2f, -1}, {0, 11}}, palette::darkLeaf.shaded(0.75f + 0.35f * size), 3);
  }
}

void drawFarHills(MeshBuilder& mesh, const Landscape& land) {
  std::vector<Vec3> inner = rim(land.terrain);
  // The steps add up, so the rings lie 26, 70 and 200 beyond the terrain's edge, pushed straight
  // away from the map's origin. Each outer ring has as many points as its inner one, and the
  // pairing by index relies on that.
  for (const float step : {26.0f, 44.0f, 130.0f}) {
    std::vector<Vec3> outer;
    for (const Vec3& point : inner) {
      const Vec2 at = onMap(point) + glm::normalize(onMap(point)) * step;
      outer.push_back(lifted(at, landHeight(land.plan, at)));
    }
    for (std::size_t i = 0; i < inner.size(); ++i) {
      const std::size_t next = (i + 1) % inner.size();
      mesh.triangle(inner[i], outer[i], outer[next], grassColor(land, outer[i]));
      mesh.triangle(inner[i], outer[next], inner[next], grassColor(land, inner[i]));
    }
    for (std::size_t i = 0; i < inner.size() && step < 50; ++i) {
      drawFarWood(mesh, inner[i], outer[i], outer[(i + 1) % inner.size()]);
    }
    inner = outer;
  }
}

void drawMountain(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
  constexpr int sides = 7;
  constexpr float snowLine = 112;
  const Color rock = Color::hex(0x6c7fae), pasture = Color::hex(0x4f8f72);
  std::vector<Vec3> below;
  for (const auto& [width, rise] : {std::pair{1.0f, 0.0f}, {0.58f, 0.4f}, {0.3f, 0.7f}, {0.0f, 1.0f}}) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
      // Adding `rise` twists each ring by that share of a side, and foot.x turns the whole
      // mountain so that neighbours differ in outline.
      const Vec3 out = math::heading(360.0f * (float(i) + rise) / sides + foot.x);
      // The top ring has neither width nor jag, so its seven points fall together in one peak.
      const float jag = width > 0 ? mesh.random.range(-0.07f, 0.07f) : 0;
      ring.push_back(foot + out * radius * width * mesh.random.range(0.82f, 1.18f) + math::up * height * (rise + jag));
    }
    const Color color = rise < 0.5f ? pasture : width == 0 && height > snowLine ? palette::snow : rock;
    for (std::size_t i = 0; i < below.size(); ++i) {
      const std::size_t next = (i + 1) % sides;
      mesh.triangle(below[i], below[next], ring[i], color).triangle(below[next], ring[next], ring[i], color);
    }
    below = ring;
  }
}

}  // namespace

Color grassColor(const Landscape& land, Vec3 ground) {
  const Vec2 point = onMap(ground);
  const float patchiness = noise(point, 27) * 0.7f + noise(point, 9) * 0.4f;
  // Both weights are 0 where patchiness is 0, so the change from lush to dry shows no edge.
  Color color = math::lerp(palette::grass, patchiness < 0 ? palette::lushGrass : palette::dryGrass,
                           std::abs(patchiness) * (patchiness < 0 ? 0.8f : 0.55f));
  const Color onHill = math::lerp(hillGrass, hillHay, math::smoothStep(0.1f, -0.6f, hillWoods(point)));
  color = math::lerp(color, onHill, 0.8f * math::smoothStep(hillFoot - 2, hillFoot + 5, ground.y));
  color = math::lerp(color, forestFloor, 0.75f * land.woodedness(point));
  color = math::lerp(color, wornGrass, 0.35f * math::smoothStep(3, 0, land.toDirt.at(point)));
  // The factor is 0.88 from 1 inside a built thing and rises to 1 at 3.5 away; halfway, at 1.25,
  // it is 0.94.
  return color.shaded(math::lerp(0.88f, 1, math::smoothStep(-1, 3.5f, land.toBuilt.at(point))));
}

void drawGround(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod) {
  forFaces(land.terrain, chunk.corner(), chunk.corner() + Chunk::size,
           [&](const Face& face) { drawFace(mesh, land, face, lod); });
}

void drawWater(MeshBuilder& mesh, const Landscape& land) {
  forFaces(land.terrain, Vec2(-Plan::halfSize), Vec2(Plan::halfSize), [&](const Face& face) {
    if (std::min({face[0].y, face[1].y, face[2].y}) > waterSurface) return;
    std::vector<MeshBuilder::Vertex> corners;
    for (const Vec3& bed : cut(face, [](Vec3 point) { return point.y - waterSurface; }).inside) {
      const float depth = waterSurface - bed.y;
      const Color color = math::lerp(palette::water, palette::deepWater, math::inverseLerp(0.5f, 1.15f, depth));
      // The corner is lifted to the surface while its depth sets the opacity: 0 at the shore, so
      // the edge fades out, 0.65 at a depth of 0.45, and full from 0.765.
      corners.push_back({{bed.x, waterSurface, bed.z},
                         math::up,
                         color.withAlpha(math::clamp01(0.15f * math::smoothStep(0, 0.2f, depth) + depth / 0.9f))});
    }
    for (std::size_t i = 2; i < corners.size(); ++i) mesh.triangle(corners[0], corners[i - 1], corners[i]);
  });
}

void drawHorizon(MeshBuilder& mesh, const Landscape& land) {
  mesh.grain = 0.04f;
  drawFarHills(mesh, land);
  constexpr int peaks = 20;
  for (int i = 0; i < peaks; ++i) {
    const float yaw = 360.0f * (float(i) + mesh.random.range(-0.3f, 0.3f)) / peaks;
    const float northness = (1 + math::heading(yaw).z) / 2, distance = i % 2 ? 470 : 390;
    // Scaling by distance makes near and far peaks look equally tall from the map's origin. Before
    // the random factor, a peak at 390 with northness 0 is about 90 high, under drawMountain's
    // snowLine, while one at 470 with northness 1 is about 160 and gets snow.
    const float height = (95 + 45 * northness) * mesh.random.range(0.85f, 1.15f) * distance / 410;
    drawMountain(mesh, math::heading(yaw) * distance, mesh.random.range(115.0f, 150.0f), height);
  }
}

}  // namespace brindlemoor::art
