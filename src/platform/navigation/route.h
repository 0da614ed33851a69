#pragma once

// Inside navigation only.

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/navigation/mesh.h"
#include "platform/scene/service.h"

namespace brindlemoor::navigation {

/// The meshes of the live surfaces.
struct LiveMeshes : scene::Service {
  std::vector<std::shared_ptr<const Mesh>> all;
};

/// A point on a mesh.
struct Footing {
  std::shared_ptr<const Mesh> mesh;
  dtPolyRef polygon = 0;
  Vec3 point;
};

/// A walker's place on a mesh, and the corridor of polygons from there to its goal.
class Route {
 public:
  /// The nearest footing on any live mesh, looking that far along each axis.
  static std::optional<Footing> footingNear(Vec3 point, float reach);
  /// Starts at the footing near a point, without a goal. Null when there is none.
  static std::unique_ptr<Route> startingAt(Vec3 point);

  bool isOnLiveMesh() const;
  Vec3 position() const;
  /// Answers whether the goal is near the mesh at all; if not, the route stays as it was.
  bool planTo(Vec3 goal);
  bool reachesGoal() const { return complete; }
  /// Slides along the mesh's edges.
  void moveTo(Vec3 point);
  /// Takes a short cut to a point ahead, if that can be seen.
  void straightenTowards(Vec3 point);
  /// The turns still ahead, ending with the end of the route. Empty on arrival.
  const std::vector<Vec3>& corners() const { return ahead; }

 private:
  static std::optional<Footing> footingOn(const std::shared_ptr<const Mesh>& mesh, Vec3 point, float reach);
  void findCorners();

  std::shared_ptr<const Mesh> mesh;
  dtQueryFilter filter;
  dtPathCorridor corridor;
  std::vector<Vec3> ahead;
  bool complete = false;
};

}  // namespace brindlemoor::navigation
