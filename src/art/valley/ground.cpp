#include "art/valley/cut.h"
#include "art/valley/scenery.h"

namespace brindlemoor::art {
namespace {

constexpr float beachHeight = waterSurface + 0.42f;
constexpr Color forestFloor = Color::hex(0x4f9444), hillGrass = Color::hex(0x66ac4c);
constexpr Color wornGrass = Color::hex(0xa9bf58), riverBed = Color::hex(0xb9b184);

void paint(MeshBuilder& mesh, const Face& face, Vec3 normal, const std::function<Color(Vec3)>& colorAt) {
  std::vector<MeshBuilder::Vertex> corners;
  for (const Vec3& point : face) corners.push_back({point, normal, colorAt(point)});
  for (std::size_t i = 2; i < corners.size(); ++i) mesh.triangle(corners[0], corners[i - 1], corners[i]);
}

Color dirtColor(Vec3 point) {
  return palette::dirt.shaded(1 + 0.04f * noise(onMap(point), 6) + 0.03f * noise(onMap(point), 2.3f));
}

Color sandColor(Vec3 point) {
  return math::lerp(palette::sand, riverBed, math::inverseLerp(waterSurface + 0.2f, waterSurface - 0.6f, point.y));
}

void drawFace(MeshBuilder& mesh, const Landscape& land, const Face& face) {
  const Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
  const Vec3 middle = (face[0] + face[1] + face[2]) / 3.0f;
  const float facet = 1 + 0.028f * noise(onMap(middle), 0.37f);
  const auto grass = [&](Vec3 point) { return grassColor(land, onMap(point)).shaded(facet); };
  if (land.toDirt.at(onMap(middle)) > 4.5f && std::min({face[0].y, face[1].y, face[2].y}) > beachHeight) {
    return paint(mesh, face, normal, grass);
  }
  const Cut shore = cut(face, [](Vec3 point) { return point.y - beachHeight; });
  paint(mesh, shore.inside, normal, sandColor);
  for (const Face& dry : shore.outside) {
    const Cut lane = cut(dry, [&](Vec3 point) { return land.toDirt.at(onMap(point)) + 0.3f * noise(onMap(point), 3); });
    paint(mesh, lane.inside, normal, [&](Vec3 point) { return dirtColor(point).shaded((1 + facet) / 2); });
    for (const Face& verge : lane.outside) paint(mesh, verge, normal, grass);
  }
}

/// The points of the terrain's edge that the hills beyond are joined to, clockwise from above.
std::vector<Vec3> rim(const physics::Heightfield& terrain) {
  const int last = terrain.columns - 1;
  std::vector<Vec3> points;
  for (int i = 0; i < last; i += edgeStride) points.push_back(terrain.corner(0, i));
  for (int i = 0; i < last; i += edgeStride) points.push_back(terrain.corner(i, last));
  for (int i = last; i > 0; i -= edgeStride) points.push_back(terrain.corner(last, i));
  for (int i = last; i > 0; i -= edgeStride) points.push_back(terrain.corner(i, 0));
  return points;
}

void drawFarHills(MeshBuilder& mesh, const Landscape& land) {
  std::vector<Vec3> inner = rim(land.terrain);
  for (const float step : {26.0f, 44.0f, 130.0f}) {
    std::vector<Vec3> outer;
    for (const Vec3& point : inner) {
      const Vec2 at = onMap(point) + glm::normalize(onMap(point)) * step;
      outer.push_back(lifted(at, landHeight(land.plan, at)));
    }
    for (std::size_t i = 0; i < inner.size(); ++i) {
      const std::size_t next = (i + 1) % inner.size();
      mesh.triangle(inner[i], outer[i], outer[next], grassColor(land, onMap(outer[i])));
      mesh.triangle(inner[i], outer[next], inner[next], grassColor(land, onMap(inner[i])));
    }
    inner = outer;
  }
}

void drawMountain(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
  constexpr int sides = 7;
  constexpr float snowLine = 112;
  const Color rock = Color::hex(0x7e8ca6), pasture = Color::hex(0x5f9a6a);
  std::vector<Vec3> below;
  for (const auto& [width, rise] : {std::pair{1.0f, 0.0f}, {0.56f, 0.45f}, {0.25f, 0.76f}, {0.0f, 1.0f}}) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
      const Vec3 out = math::heading(360.0f * (float(i) + rise) / sides + foot.x);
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

Color grassColor(const Landscape& land, Vec2 point) {
  const float patchiness = noise(point, 27) * 0.7f + noise(point, 9) * 0.4f;
  Color color = math::lerp(palette::grass, patchiness < 0 ? palette::lushGrass : palette::dryGrass,
                           std::abs(patchiness) * (patchiness < 0 ? 0.8f : 0.55f));
  color = math::lerp(color, hillGrass, 0.6f * math::smoothStep(4, 12, land.onLand(point).y));
  color = math::lerp(color, forestFloor, 0.75f * land.woodedness(point));
  color = math::lerp(color, wornGrass, 0.35f * math::smoothStep(3, 0, land.toDirt.at(point)));
  return color.shaded(math::lerp(0.92f, 1, math::smoothStep(-1, 3, land.toBuilt.at(point))));
}

void drawGround(MeshBuilder& mesh, const Landscape& land, Chunk chunk) {
  forFaces(land.terrain, chunk.corner(), chunk.corner() + Chunk::size,
           [&](const Face& face) { drawFace(mesh, land, face); });
}

void drawWater(MeshBuilder& mesh, const Landscape& land) {
  forFaces(land.terrain, Vec2(-Plan::halfSize), Vec2(Plan::halfSize), [&](const Face& face) {
    if (std::min({face[0].y, face[1].y, face[2].y}) > waterSurface) return;
    std::vector<MeshBuilder::Vertex> corners;
    for (const Vec3& bed : cut(face, [](Vec3 point) { return point.y - waterSurface; }).inside) {
      const float depth = waterSurface - bed.y;
      const Color color = math::lerp(palette::water, palette::deepWater, math::inverseLerp(0.5f, 1.15f, depth));
      corners.push_back({{bed.x, waterSurface, bed.z}, math::up, color.withAlpha(math::clamp01(depth / 0.5f))});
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
    const float height = (95 + 45 * northness) * mesh.random.range(0.85f, 1.15f) * distance / 410;
    drawMountain(mesh, math::heading(yaw) * distance, mesh.random.range(115.0f, 150.0f), height);
  }
}

}  // namespace brindlemoor::art
