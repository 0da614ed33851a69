/*
 * Turns land and boxes into the data of one Detour tile. `Voxels` first stacks up solid columns,
 * the land before the scenery, and marks the tops that are flat enough to walk on. `buildTile`
 * then filters these for headroom, compacts them into floors, shrinks the floors by the clearance,
 * and goes on through regions and outlines to polygons with height detail, which `packTile` hands
 * to Detour. Each step works on what the ones before it left, so their order matters.
 */
#include "platform/navigation/mesh_builder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/worker/parallel.h"

namespace brindlemoor::navigation {
namespace {

constexpr float cellHeight = 0.1f;
constexpr float roomAbove = 30;
constexpr int cornersPerPolygon = 6;
/// Square metres. Smaller islands, such as the tops of bales, are left out.
constexpr float smallestIsland = 12;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The world as columns of solid spans, from which Recast works.
class Voxels {
 public:
  // Keeps references to the land and the settings, so both must outlive it.
  Voxels(const physics::Heightfield& land, const MeshSettings& settings)
      : land(land), settings(settings), steepest(std::cos(math::radians(settings.slopeLimit))) {
    const auto [lowest, highest] = std::ranges::minmax(land.heights);
    Vec3 min = land.corner(0, 0), max = land.corner(land.columns - 1, land.rows - 1);
    // A metre below the lowest ground leaves every land column about 10 cells thick at least, so
    // none comes out empty.
    min.y = lowest - 1;
    max.y = highest + roomAbove;
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, settings.cellSize, &width, &depth);
    rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, settings.cellSize, cellHeight);
  }

  /// The land is solid all the way down, so that nothing buried in it makes a floor.
  void addLand() {
    // The land is looked at, row by row, on all cores; its columns are then added in the same order as ever.
    struct Column {
      int top;
      unsigned char area;
    };
    const int width = field->width;
    std::vector<Column> columns(std::size_t(width) * field->height);
    // Each row writes only its own part of `columns`, so the rows need no lock.
    worker::inParallel(field->height, [&](int z) {
      for (int x = 0; x < width; ++x) {
        const Vec3 point = Vec3(land.origin.x, 0, land.origin.y) + Vec3(x + 0.5f, 0, z + 0.5f) * settings.cellSize;
        // Heights count in cells from the field's floor, to the nearest one: 3.24 m above it gives
        // 32.
        const int top = int(std::lround((land.heightAt(point) - field->bmin[1]) / cellHeight));
        columns[std::size_t(z) * width + x] = {top, areaFor(land.normalAt(point))};
      }
    });
    // Adding spans changes storage that the whole field shares, so this stays on one thread.
    for (int z = 0; z < field->height; ++z) {
      for (int x = 0; x < width; ++x) {
        const Column& column = columns[std::size_t(z) * width + x];
        rcAddSpan(&context, *field, x, z, 0, column.top, column.area, 1);
      }
    }
  }

  /// Round shapes count as their boxes.
  void addPiece(const physics::Scenery::Piece& piece) {
    const glm::mat3 axes = glm::mat3_cast(piece.pose.rotation);
    const Vec3 half = piece.shape.size / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
      // The two axes that span the face, wrapping round: for y they are z and x.
      const Vec3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3], v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 middle = piece.pose.position + axes[axis] * (half[axis] * side);
        const Vec3 corners[] = {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
        // Only the face's outward normal decides. On an upright box the top has a y of 1, which
        // passes the 0.766 of a 40 degree limit; the sides with 0 and the bottom with -1 do not.
        // The order of the corners plays no part.
        const unsigned char area = areaFor(axes[axis] * side);
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, *field, 1);
        rcRasterizeTriangle(&context, &corners[0].x, &corners[2].x, &corners[3].x, area, *field, 1);
      }
    }
    fillInside(piece, axes);
  }

  rcContext context{false};
  Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};

 private:
  unsigned char areaFor(Vec3 normal) const { return normal.y >= steepest ? RC_WALKABLE_AREA : RC_NULL_AREA; }

  /// Otherwise the ground inside a building would be a place to walk.
  void fillInside(const physics::Scenery::Piece& piece, const glm::mat3& axes) {
    const Vec3 half = piece.shape.size / 2.0f, middle = piece.pose.position;
    // Inside anything lower than the headroom nobody could stand anyway. The fill is made of
    // upright columns, so it suits only pieces that lean less than about 8 degrees.
    if (piece.shape.size.y < settings.headroom || axes[1].y < 0.99f) return;
    const Vec3 corner = Vec3(field->bmin[0], field->bmin[1], field->bmin[2]);
    // Half the diagonal across the ground, so that the cells looked at cover the box however it is
    // turned: halves of 3 and 4 reach 5.
    const float reach = glm::length(math::flat(half));
    const glm::ivec3 first((middle - reach - corner) / settings.cellSize);
    const glm::ivec3 last((middle + reach - corner) / settings.cellSize);
    const int bottom = std::max(int((middle.y - half.y - corner.y) / cellHeight), 0);
    const int top = std::min(int((middle.y + half.y - corner.y) / cellHeight), RC_SPAN_MAX_HEIGHT);
    // A box that lies wholly below the field's floor gets a `top` no higher than `bottom`, and
    // adds nothing.
    for (int z = std::max(first.z, 0); z <= std::min(last.z, field->height - 1) && bottom < top; ++z) {
      for (int x = std::max(first.x, 0); x <= std::min(last.x, field->width - 1); ++x) {
        // A vector times a rotation matrix is turned the opposite way, here from the world into
        // the box's own axes.
        const Vec3 local = math::flat(corner + Vec3(x + 0.5f, 0, z + 0.5f) * settings.cellSize - middle) * axes;
        if (std::abs(local.x) > half.x || std::abs(local.z) > half.z) continue;
        // Where merged spans end within one cell of each other, Recast keeps the walkable mark.
        // The roof that `addPiece` has drawn on an upright box therefore stays walkable, though
        // the fill is not. It must not end higher than the roof by more than that.
        rcAddSpan(&context, *field, x, z, bottom, top, RC_NULL_AREA, 1);
      }
    }
  }

  const physics::Heightfield& land;
  const MeshSettings& settings;
  const float steepest;
};

std::span<unsigned char> packTile(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const MeshSettings& settings) {
  // Detour's default filter passes only polygons with some flag set; at 0, no query would find
  // them.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = detail.meshes;
  tile.detailVerts = detail.verts;
  tile.detailVertsCount = detail.nverts;
  tile.detailTris = detail.tris;
  tile.detailTriCount = detail.ntris;
  tile.walkableHeight = settings.headroom;
  tile.walkableRadius = settings.clearance;
  tile.walkableClimb = settings.stepHeight;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.cs = polygons.cs;
  tile.ch = polygons.ch;
  tile.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // Detour allocates the buffer, and whoever receives the span owns it. It also refuses a mesh
  // without polygons, so land with nowhere to walk ends as an empty span here.
  return dtCreateNavMeshData(&tile, &data, &size) ? std::span(data, size) : std::span<unsigned char>();
}

}  // namespace

std::span<unsigned char> buildTile(const physics::Heightfield& land, const Mesh::Pieces& scenery,
                                   const MeshSettings& settings) {
  Voxels voxels(land, settings);
  voxels.addLand();
  for (const std::span<const physics::Scenery::Piece> each : scenery) {
    for (const physics::Scenery::Piece& piece : each) voxels.addPiece(piece);
  }

  rcContext* context = &voxels.context;
  const float cell = settings.cellSize;
  // Rounded up, so that the room overhead is never less than asked for; the climb goes to the
  // nearest cell, 0.4 m giving 4.
  const int headroom = int(std::ceil(settings.headroom / cellHeight));
  const int climb = int(std::lround(settings.stepHeight / cellHeight));
  // First, low obstacles within a climb of walkable ground become walkable too. The headroom
  // filter comes second, so that it also judges the tops just added.
  rcFilterLowHangingWalkableObstacles(context, climb, *voxels.field);
  rcFilterWalkableLowHeightSpans(context, headroom, *voxels.field);

  const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // With cells of 0.5 m, 12 square metres are 48 cells, and regions under 8 times that, 384, are
  // merged into neighbours where possible. The longest edge comes to 24 cells.
  const int islandCells = int(smallestIsland / (cell * cell)), longestEdge = int(12 / cell);
  constexpr float outlineError = 1.1f, heightSampleSpacing = 4, heightError = 0.4f;
  const bool compacted = rcBuildCompactHeightfield(context, headroom, climb, *voxels.field, *floors);
  // The compact floors hold all that is needed from here on, so the large field is freed early,
  // whether or not compacting worked.
  voxels.field.reset();
  // The clearance is rounded up to whole cells: 0.7 m at 0.5 m a cell makes 2, so 1 m is kept. The
  // first step that fails stops the chain, and the regions need the distance field built just
  // before them.
  const bool built = compacted && rcErodeWalkableArea(context, int(std::ceil(settings.clearance / cell)), *floors) &&
                     rcBuildDistanceField(context, *floors) &&
                     rcBuildRegions(context, *floors, 0, islandCells, 8 * islandCells) &&
                     rcBuildContours(context, *floors, outlineError, longestEdge, *outlines) &&
                     rcBuildPolyMesh(context, *outlines, cornersPerPolygon, *polygons) &&
                     rcBuildPolyMeshDetail(context, *polygons, *floors, heightSampleSpacing, heightError, *detail);
  return built ? packTile(*polygons, *detail, settings) : std::span<unsigned char>();
}

}  // namespace brindlemoor::navigation
