#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/service.h"

namespace brindlemoor::data {
class Node;
}
namespace brindlemoor::navigation {
class Mesh;
}

namespace brindlemoor::art {

class Scenery;
struct Landscape;

/// A named spot that levels refer to.
struct Place {
  std::string name;
  Vec3 position;     ///< On the ground.
  float facing = 0;  ///< A yaw.
  float room = 5;    ///< Metres of clear ground round it.

  Pose pose() const { return {position, math::euler(0, facing, 0)}; }
};

/// The land of valley.yaml. Whatever is costly to make is made at its first use and kept for the application.
class Valley : public scene::Service {
 public:
  /// A rectangle of the world, in x and z.
  struct Area {
    Vec2 min, max;
  };
  /// The train runs from `start` to `end`, on top of the rails; both lie 40 m inside the hills.
  struct Railway {
    Vec3 start, end;
    Vec3 westMouth, eastMouth;
  };

  /// Reads the application's valley.yaml; throws a `data::Error` if it is wrong.
  Valley();
  explicit Valley(const data::Node& file);
  ~Valley() override;

  /// In the file's order.
  const std::vector<Place>& places() const { return named; }
  /// Null for an unknown name.
  const Place* findPlace(std::string_view name) const;
  /// Throws for an unknown name.
  const Place& place(std::string_view name) const;

  /// What one walks on at a point's x and z: the land, the river's bed, or the deck of the bridge or the platform.
  float groundHeight(Vec3 point) const;
  Vec3 onGround(Vec3 point) const { return {point.x, groundHeight(point), point.z}; }
  /// The height of the water's surface, if the ground there lies under it.
  std::optional<float> waterLevel(Vec3 point) const;
  /// Whether a point's x and z are inside the boundary that nobody gets past.
  bool contains(Vec3 point) const;
  /// The rectangle round that boundary.
  Area bounds() const;
  Railway railway() const;

  /// The land from above: u runs east and v north over `mapArea`.
  const render::TexturePtr& map() const { return picture; }
  Area mapArea() const;

  const std::shared_ptr<const navigation::Mesh>& navigationMesh();
  /// Puts the scenery, its colliders and the navigation mesh under an object that stands at the origin. Whatever a
  /// camera must not enter is tagged "Wall": buildings, fences, trunks, rocks and the trees' crowns. Each named tree
  /// becomes an object of that name, with its origin at the foot of its trunk.
  void build(scene::Object& parent);
  /// Only what is seen, for a backdrop in which nobody walks.
  void buildScenery(scene::Object& parent);

 private:
  struct Colliders;

  const Colliders& colliders();
  /// The colliders and the navigation mesh, which are made together.
  void makeSolids();

  std::shared_ptr<const Landscape> landscape;
  std::unique_ptr<Scenery> scenery;
  std::vector<Place> named;
  render::TexturePtr picture;
  std::unique_ptr<Colliders> madeColliders;
  std::shared_ptr<const navigation::Mesh> madeNavigation;
};

/// The application's valley.
inline Valley& valley() { return scene::service<Valley>(); }

}  // namespace brindlemoor::art
