/*
 * Surrounds a venue with hills, grass, balloons, trees and flowers that keep out of its clearings.
 * A Land is built once from the clearings and holds the height field; afterwards it is constant
 * and shared by the drawing and planting functions, which keep it alive. Planting picks spots by
 * chance near clearings and drops those that come too close to another. Fixed seeds drive the
 * planting.
 */
#include "art/venues/countryside.h"

#include "art/cast/hide.h"
#include "art/valley/plants.h"
#include "art/venues/fittings.h"
#include "platform/physics/collider.h"

namespace brindlemoor::art {
namespace {

constexpr float cell = 16, margin = 13 * cell;
/// The grass lies this far under the venue's own surfaces.
constexpr float turfDepth = 0.04f;

class Land {
 public:
  // The order matters: heights depend on room, which reads the clearings, and the field's size
  // depends on the venue's bounds. There must be at least one clearing, as both the bounds and
  // pickSpot rely on them.
  Land(std::vector<Clearing> all, Season season) : season(season), clearings(std::move(all)) {
    for (const Clearing& clearing : clearings) venue.include(clearing.centre);
    const Vec3 size = venue.max - venue.min + 2 * margin;
    // Counts corners, not cells, and makes up for the rounding down. A width of 500 gives 31 + 2 =
    // 33 corners, so 32 cells or 512 m.
    field = {Vec2(venue.min.x, venue.min.z) - margin, cell, int(size.x / cell) + 2, int(size.z / cell) + 2};
    for (int i = 0; i < field.columns * field.rows; ++i) {
      const Vec2 at = field.origin + Vec2(i % field.columns, i / field.columns) * cell;
      field.heights.push_back(hillAt({at.x, 0, at.y}) - turfDepth);
    }
  }

  /// Metres to the nearest clearing; negative inside one.
  float room(Vec3 point) const {
    // Starting from margin caps the answer at 208, the distance at which the far hills reach their
    // full height.
    float least = margin;
    for (const auto& [centre, radius] : clearings) {
      least = std::min(least, glm::length(math::flat(point - centre)) - radius);
    }
    return least;
  }
  Vec3 onGround(Vec3 point) const { return {point.x, field.heightAt(point), point.z}; }
  /// A spot by chance, between so many metres and so many from the edge of some clearing.
  Vec3 pickSpot(math::Random& random, float nearest, float furthest) const {
    // The spot is outside the chosen clearing but may lie in another, so callers that need free
    // ground must check room as well.
    const Clearing& clearing = random.pick(clearings);
    const Vec3 away = math::heading(random.range(0.0f, 360.0f));
    return onGround(clearing.centre + away * (clearing.radius + random.range(nearest, furthest)));
  }

  Season season;
  std::vector<Clearing> clearings;
  render::Bounds venue;
  physics::Heightfield field;

 private:
  float hillAt(Vec3 point) const {
    const float away = room(point);
    // The ground stays level up to 24 m from a clearing. A cell's diagonal is 22.6 m, so a cell
    // that touches a clearing has all its corners level and no slope cuts into the venue.
    return math::smoothStep(1.5f * cell, 80, away) * 13 * noise(point / 45.0f) +
           math::smoothStep(70, margin, away) * (12 + 52 * noise(point / 90.0f + 7.0f));
  }
};

Color grassAt(const Land& land, Vec3 point) {
  const float dryness = math::smoothStep(0.5f, 0.9f, noise(point / 38.0f + 3.0f));
  const Color green = math::lerp(palette::lushGrass, palette::grass, 0.3f + noise(point / 21.0f));
  // Autumn counts as 1 and adds 0.35 to a dryness share of at most 0.5.
  const Color meadow = math::lerp(green, palette::dryGrass, dryness * 0.5f + (land.season == Season::Autumn) * 0.35f);
  return math::lerp(meadow, palette::darkLeaf, math::smoothStep(14, 70, point.y) * 0.6f);
}

void drawLand(MeshBuilder& mesh, const Land& land) {
  const auto corner = [&land](int column, int row) {
    const Vec3 point = land.field.corner(column, row);
    return MeshBuilder::Vertex{point, land.field.normalAt(point), grassAt(land, point)};
  };
  for (int row = 0; row + 1 < land.field.rows; ++row) {
    for (int column = 0; column + 1 < land.field.columns; ++column) {
      // Both triangles share the diagonal and wind the same way. Neighbouring cells compute the
      // same normal and colour for a shared corner, so no seams show.
      mesh.triangle(corner(column, row), corner(column, row + 1), corner(column + 1, row));
      mesh.triangle(corner(column + 1, row), corner(column, row + 1), corner(column + 1, row + 1));
    }
  }
}

void drawSights(MeshBuilder& mesh, const Land& land) {
  for (int i = 0; i < 5; ++i) {
    // Room isn't checked here: balloons float at least 28 m up and may hang over the venue.
    const Vec3 spot = land.pickSpot(mesh.random, 50, 110);
    drawBalloon(mesh, spot + math::up * mesh.random.range(28.0f, 48.0f), festive(i * 2),
                i % 2 ? palette::white : palette::yellow);
  }
}

std::vector<render::Placement> plantTrees(const Land& land, int count, int seed) {
  math::Random random{std::uint64_t(seed)};
  std::vector<render::Placement> trees;
  // Gives up after 30 tries per tree, 4200 for 140, so crowded land gets fewer trees instead of an
  // endless loop.
  for (int tries = 0; tries < 30 * count && int(trees.size()) < count; ++tries) {
    // One try in three stays within 25 m of the edge, which thickens the trees near the venue.
    const Vec3 spot = land.pickSpot(random, 7, tries % 3 ? 130 : 25);
    // The noise is the same for every kind of tree, so they share the same groves and leave the
    // same gaps.
    if (noise(spot / 30.0f + 11.0f) < 0.48f || land.room(spot) < 7) continue;
    trees.push_back({spot, math::euler(0, random.range(0.0f, 360.0f), 0), Vec3(random.range(0.85f, 1.35f)),
                     colors::white.shaded(random.range(0.88f, 1.0f))});
  }
  return trees;
}

std::vector<render::Placement> sow(const Land& land, int count, int seed) {
  math::Random random{std::uint64_t(seed)};
  std::vector<render::Placement> plants;
  for (int i = 0; i < count; ++i) {
    const Vec3 spot = land.pickSpot(random, 0.5f, 14);
    // A rejected spot isn't replaced. Where clearings overlap many are dropped, so count is an
    // upper limit.
    if (land.room(spot) < 0.5f) continue;
    plants.push_back({spot, math::euler(0, random.range(0.0f, 360.0f), 0), Vec3(random.range(0.9f, 1.5f))});
  }
  return plants;
}

}  // namespace

void addCountryside(scene::Object& parent, std::vector<Clearing> clearings, Season season) {
  using render::ScatterRenderer;
  const auto land = std::make_shared<const Land>(std::move(clearings), season);
  scene::Object& country = parent.addChild("Countryside");
  physics::Heightfield floor = land->field;
  // The collider is lifted back by turfDepth: level ground is drawn at -0.04 but trodden at 0,
  // flush with the venue's surfaces.
  for (float& height : floor.heights) height += turfDepth;
  country.add<physics::TerrainCollider>(std::make_shared<physics::Heightfield>(std::move(floor)));
  addBackdrop(country, [land](MeshBuilder& mesh) { drawLand(mesh, *land); });
  addBackdrop(country, [land](MeshBuilder& mesh) { drawSights(mesh, *land); });

  // Rows are picked by the season's number and must keep its order. Maple stands twice in its row,
  // and each entry gets its own seed and so its own spots.
  constexpr Tree treesOfSeason[][3] = {{Tree::Cherry, Tree::Birch, Tree::Oak},
                                       {Tree::Oak, Tree::Pine, Tree::Birch},
                                       {Tree::Maple, Tree::Pine, Tree::Maple}};
  int seed = 0;
  for (const Tree kind : treesOfSeason[int(season)]) {
    scatter(country, kind, ScatterRenderer::layout([land, seed = ++seed] { return plantTrees(*land, 140, seed); }));
  }
  const int clearingCount = int(land->clearings.size());
  for (const auto& [kind, density] : {std::pair{Cover::Bush, 2}, {Cover::Wildflowers, 9}, {Cover::Daisies, 7}}) {
    // Thirty clearings ask for 60 bushes, 270 wildflowers and 210 daisies.
    const int count = density * clearingCount;
    scatter(country, kind, ScatterRenderer::layout([land, count, seed = ++seed] { return sow(*land, count, seed); }));
  }
}

}  // namespace brindlemoor::art
