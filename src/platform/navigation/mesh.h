#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/heightfield.h"
#include "platform/physics/scenery.h"
#include "platform/scene/component.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace brindlemoor::navigation {

/// Who the mesh is for, and how finely it is made. Metres and degrees.
struct MeshSettings {
  float cellSize = 0.5f;
  float clearance = 0.7f;  ///< Kept from every obstacle; rounded up to whole cells.
  float headroom = 2;
  float stepHeight = 0.4f;
  float slopeLimit = 40;
};

/// Where one can walk on a land with its scenery. Build it once and keep it; a `Surface` puts it into a scene.
class Mesh {
 public:
  using Pieces = std::vector<std::span<const physics::Scenery::Piece>>;

  /// The pieces need not be those that collide: add a tall box to keep walkers out of deep water. Only the pieces
  /// are read, so the mesh may be made on another thread while their `physics::Scenery` is made.
  /// Throws when there is nowhere to walk.
  Mesh(const physics::Heightfield& land, const Pieces& scenery, const MeshSettings& settings = {});
  ~Mesh();

 private:
  friend class Route;

  struct Release {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  std::unique_ptr<dtNavMesh, Release> polygons;
  std::unique_ptr<dtNavMeshQuery, Release> query;
};

/// Offers a mesh to agents and queries while it is live. Several may be live at once.
class Surface : public scene::Component {
 public:
  explicit Surface(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

 private:
  void onEnable() override;
  void onDisable() override;

  std::shared_ptr<const Mesh> mesh;
};

struct Path {
  std::vector<Vec3> corners;  ///< From the start to the end; empty when either is far from every mesh.
  bool complete = false;      ///< Otherwise it ends as near to the goal as one can get.
};

/// The nearest point of any live mesh, if there is one within that distance.
std::optional<Vec3> samplePosition(Vec3 point, float maxDistance);
/// The way between the points of a live mesh that are nearest to the two given.
Path findPath(Vec3 from, Vec3 to);
/// The same on one mesh, live or not, for laying a scene out while it is built.
Path findPath(const std::shared_ptr<const Mesh>& mesh, Vec3 from, Vec3 to);

}  // namespace brindlemoor::navigation
