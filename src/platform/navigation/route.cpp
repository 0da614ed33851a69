/*
 * Finds footing on meshes and keeps a walker's corridor of polygons to its goal. A route starts
 * with its own place as its only target; `planTo` gives it a goal, and `moveTo` then carries it
 * along. `findCorners` turns the corridor into the points to walk to, and runs after each plan
 * and, while corners remain, each move.
 */
#include "platform/navigation/route.h"

#include <glm/gtc/type_ptr.hpp>

namespace brindlemoor::navigation {
namespace {

constexpr int mostPolygons = 512;
constexpr int mostCorners = 96;
/// The mesh is tried close by first, which is quick and nearly always enough.
constexpr float searchReaches[] = {2, 15};

}  // namespace

std::optional<Footing> Route::footingOn(const std::shared_ptr<const Mesh>& mesh, Vec3 point, float reach) {
  const dtQueryFilter anywhere;
  const Vec3 extent(reach);
  Footing found{mesh};
  mesh->query->findNearestPoly(&point.x, &extent.x, &anywhere, &found.polygon, &found.point.x);
  // Detour leaves the polygon at 0 when the box holds none.
  return found.polygon ? std::optional(found) : std::nullopt;
}

std::optional<Footing> Route::footingNear(Vec3 point, float reach) {
  std::optional<Footing> nearest;
  for (const auto& mesh : scene::service<LiveMeshes>().all) {
    const auto found = footingOn(mesh, point, reach);
    if (found && (!nearest || glm::distance(found->point, point) < glm::distance(nearest->point, point)))
      nearest = found;
  }
  return nearest;
}

std::unique_ptr<Route> Route::startingAt(Vec3 point) {
  for (float reach : searchReaches) {
    const auto footing = footingNear(point, reach);
    if (!footing) continue;
    auto route = std::make_unique<Route>();
    route->mesh = footing->mesh;
    route->corridor.init(mostPolygons);
    route->corridor.reset(footing->polygon, &footing->point.x);
    return route;
  }
  return nullptr;
}

bool Route::isOnLiveMesh() const { return std::ranges::count(scene::service<LiveMeshes>().all, mesh) > 0; }

Vec3 Route::position() const { return glm::make_vec3(corridor.getPos()); }

bool Route::planTo(Vec3 goal) {
  std::optional<Footing> end;
  for (float reach : searchReaches) {
    // Looks only on the route's own mesh, as a polygon's number means nothing on another.
    if (!end) end = footingOn(mesh, goal, reach);
  }
  if (!end) return false;

  dtPolyRef polygons[mostPolygons];
  int count = 0;
  // One less than the corridor's capacity, because `setCorridor` wants a path shorter than that.
  mesh->query->findPath(corridor.getFirstPoly(), end->polygon, corridor.getPos(), &end->point.x, &filter, polygons,
                        &count, mostPolygons - 1);
  // Nothing has been changed yet, so the old corridor and corners still hold.
  if (count == 0) return false;
  complete = polygons[count - 1] == end->polygon;
  // Detour gives the way to the polygon it got nearest with. The end moves to that polygon's
  // closest point to the goal, so that the target lies in the corridor's last polygon.
  if (!complete) mesh->query->closestPointOnPoly(polygons[count - 1], &goal.x, &end->point.x, nullptr);
  corridor.setCorridor(&end->point.x, polygons, count);
  findCorners();
  return true;
}

void Route::moveTo(Vec3 point) {
  corridor.movePosition(&point.x, mesh->query.get(), &filter);
  // Without a goal, or after arrival, there are no corners, and only `planTo` brings new ones.
  if (!ahead.empty()) findCorners();
}

void Route::straightenTowards(Vec3 point) {
  constexpr float sight = 40;
  // Changes the corridor alone; `corners` shows the short cut after the next `moveTo`.
  corridor.optimizePathVisibility(&point.x, sight, mesh->query.get(), &filter);
}

void Route::findCorners() {
  float points[mostCorners * 3];
  unsigned char kinds[mostCorners];
  dtPolyRef polygons[mostCorners];
  // Detour leaves out corners that the position has all but reached, which is how the list runs
  // empty on arrival.
  const int count = corridor.findCorners(points, kinds, polygons, mostCorners, mesh->query.get(), &filter);
  ahead.clear();
  for (int corner = 0; corner < count; ++corner) ahead.push_back(glm::make_vec3(points + corner * 3));
}

}  // namespace brindlemoor::navigation
