/*
 * Makes a Detour mesh out of land and scenery, and answers where one can stand and how to walk
 * between two points. A live `Surface` keeps its mesh listed in `LiveMeshes`, and queries go
 * through `Route`, which starts only on a listed mesh. `samplePosition` needs just the footing,
 * while `findPath` also plans from it and copies out the corners.
 */
#include "platform/navigation/mesh.h"

#include "platform/navigation/mesh_builder.h"
#include "platform/navigation/route.h"

namespace brindlemoor::navigation {

Mesh::Mesh(const physics::Heightfield& land, const Pieces& scenery, const MeshSettings& settings)
    : polygons(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {
  constexpr int searchNodes = 8192;
  const std::span<unsigned char> tile = buildTile(land, scenery, settings);
  // With `DT_TILE_FREE_DATA` the Detour mesh takes over the tile's buffer and frees it with
  // itself.
  if (tile.empty() || dtStatusFailed(polygons->init(tile.data(), int(tile.size()), DT_TILE_FREE_DATA)) ||
      dtStatusFailed(query->init(polygons.get(), searchNodes))) {
    throw std::runtime_error("no navigation mesh could be made of the land");
  }
}

Mesh::~Mesh() = default;

void Mesh::Release::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void Mesh::Release::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

void Surface::onEnable() { scene::service<LiveMeshes>().all.push_back(mesh); }

void Surface::onDisable() {
  auto& live = scene::service<LiveMeshes>().all;
  // Takes out one entry only, so another live surface with the same mesh still offers it.
  live.erase(std::ranges::find(live, mesh));
}

std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) {
  const auto footing = Route::footingNear(point, maxDistance);
  // The search covers a box, whose corners lie farther off than its sides: within 2, a point 1.5
  // away along both x and z is found, but at 2.12 it is refused.
  if (!footing || glm::distance(footing->point, point) > maxDistance) return {};
  return footing->point;
}

Path findPath(Vec3 from, Vec3 to) {
  const auto route = Route::startingAt(from);
  if (!route || !route->planTo(to)) return {};
  Path path{{route->position()}, route->reachesGoal()};
  path.corners.insert(path.corners.end(), route->corners().begin(), route->corners().end());
  return path;
}

Path findPath(const std::shared_ptr<const Mesh>& mesh, Vec3 from, Vec3 to) {
  auto& live = scene::service<LiveMeshes>().all;
  // `Route` starts on listed meshes only, so this one stands alone in the list during the search.
  const auto others = std::exchange(live, {mesh});
  Path path = findPath(from, to);
  live = others;
  return path;
}

}  // namespace brindlemoor::navigation
