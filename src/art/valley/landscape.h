#pragma once

#include <optional>

#include "art/valley/terrain.h"

namespace brindlemoor::art {

/// A built surface that is walked on in place of the land.
struct Deck {
  Pose pose;  ///< At height 0; the deck runs along its z.
  float width;
  std::vector<Vec2> profile;  ///< (z, height), in order of z.

  std::optional<float> heightAt(Vec3 point) const;
  /// Filled down into the ground, so that nobody gets stuck beneath it.
  Solids solids() const;
};

/// The plan worked out: the shape of the land, and where everything that can be bumped into stands.
struct Landscape {
  explicit Landscape(Plan plan);

  Vec3 onLand(Vec2 point) const { return lifted(point, terrain.heightAt(lifted(point))); }
  Pose poseOf(const Plan::Site& site) const { return {onLand(site.at), math::euler(0, site.facing, 0)}; }
  std::vector<Vec3> postsOf(const Plan::FenceLine& fence) const;
  /// 0 in the open and 1 among the trees of the thickest wood.
  float woodedness(Vec2 point) const;

  Plan plan;
  physics::Heightfield terrain;
  Deck bridge, platform;
  DistanceGrid toDirt{Plan::halfSize};
  DistanceGrid toBuilt{Plan::halfSize};  ///< Structures, fences, fields, paving and the railway.
  /// The trees without a name, by kind, and the boulders and bushes.
  std::vector<render::Placement> trees[treeKinds], rocks, bushes;
  Solids walls, obstacles;
  Solids canopies;  ///< The trunks and crowns of the trees, which keep cameras out and let everyone else through.

 private:
  void layDecks();
  void markGround();
  void raiseStructures();
  void fenceOffHills();
  void plantTree(Tree kind, Vec2 at, float size, math::Random& random);
  void addCanopy(Tree kind, const render::Placement& tree);
  void sowWoods(math::Random& random);
  void strewRocksAndBushes(math::Random& random);
  bool isFree(Vec2 point, float radius) const;
};

/// Calls `visit` for a point at random in each cell of a grid over the whole land.
void forScatteredPoints(float spacing, math::Random& random, const std::function<void(Vec2)>& visit);
/// At a point of the land, turned at random and a little different in colour.
render::Placement plantedAt(Vec3 position, float size, math::Random& random);

}  // namespace brindlemoor::art
