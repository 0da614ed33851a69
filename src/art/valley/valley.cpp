/*
 * Turns a plan read from data into land that can be asked for heights, water, places and borders,
 * and fills a scene with it. The constructor makes the landscape first, because the scenery, the
 * named places and the map all read it. Colliders and the navigation mesh wait until `build` or a
 * caller asks for them, and then `makeSolids` makes both at once. `buildScenery` alone never sets
 * off that work.
 */
#include "art/valley/valley.h"

#include <stdexcept>

#include "art/valley/scenery.h"
#include "platform/data/data.h"
#include "platform/navigation/mesh.h"
#include "platform/physics/collider.h"
#include "platform/worker/parallel.h"

namespace brindlemoor::art {
namespace {

constexpr const char* wallTag = "Wall";
constexpr float mapReach = 150;
constexpr int mapPixels = 600;
constexpr float tunnelLength = 40;

/// Posts that keep walkers who find their own way out of the deep water, so that they take the ford or the bridge.
Solids deepWater(const Plan& plan) {
  // The posts leave this much wading room at each bank. A river 12 m wide gets a radius of 12 / 2
  // - 2.5 = 3.5, while one 6 m wide would get 0.5 and is raised to 1.
  constexpr float shallows = 2.5f;
  Solids posts;
  for (const Vec2& point : divided(plan.river.path, 2)) {
    if (glm::distance(point, plan.ford) < 9 || glm::distance(point, plan.bridge.at) < 6.5f) continue;
    posts.push_back(solidPost(lifted(point, -2), std::max(1.0f, plan.river.width / 2 - shallows), 4));
  }
  for (const Plan::Round& pool : plan.pools) {
    if (pool.radius > 2 * shallows) posts.push_back(solidPost(lifted(pool.at, -2), pool.radius - shallows - 1, 4));
  }
  return posts;
}

}  // namespace

struct Valley::Colliders {
  std::shared_ptr<const physics::Scenery> walls, obstacles, canopies;
};

Valley::Valley() : Valley(data::load("valley.yaml")) {}

Valley::Valley(const data::Node& file)
    : landscape(std::make_shared<Landscape>(Plan(file))), scenery(std::make_unique<Scenery>(landscape)) {
  for (const auto& [name, site, room] : landscape->plan.places) {
    named.push_back({name, onGround(lifted(site.at)), site.facing, room});
  }
  // The painter holds its own share of the landscape, so it does not depend on this object when
  // the texture calls it.
  picture = std::make_shared<render::Texture>(
      mapPixels, mapPixels, [land = landscape](render::Bitmap& bitmap) { paintMap(bitmap, *land, mapReach); });
}

// Defined here because the `unique_ptr` members can only delete `Scenery` and `Colliders` where
// both types are complete.
Valley::~Valley() = default;

// The first of several equal names wins. The pointer stays good as long as the valley, since
// `named` is filled only in the constructor.
const Place* Valley::findPlace(std::string_view name) const {
  const auto found = std::ranges::find(named, name, &Place::name);
  return found == named.end() ? nullptr : &*found;
}

const Place& Valley::place(std::string_view name) const {
  if (const Place* found = findPlace(name)) return *found;
  throw std::invalid_argument("the valley has no place called " + std::string(name));
}

float Valley::groundHeight(Vec3 point) const {
  const float land = landscape->terrain.heightAt(point);
  // Where there is no deck, `value_or(land)` drops it from the comparison. Under the bridge the
  // deck counts as the ground, so `waterLevel` finds no water there if the deck is above the
  // surface.
  return std::max(
      {land, landscape->bridge.heightAt(point).value_or(land), landscape->platform.heightAt(point).value_or(land)});
}

std::optional<float> Valley::waterLevel(Vec3 point) const {
  return groundHeight(point) < waterSurface ? std::optional(waterSurface) : std::nullopt;
}

bool Valley::contains(Vec3 point) const { return distanceToArea(onMap(point), landscape->plan.boundary) < 0; }

Valley::Area Valley::bounds() const {
  const Outline& boundary = landscape->plan.boundary;
  // Starts from a real corner, not from zero, so that the origin is not drawn into the rectangle.
  // The boundary must have at least one point.
  Area area{boundary.front(), boundary.front()};
  for (const Vec2& point : boundary) area = {glm::min(area.min, point), glm::max(area.max, point)};
  return area;
}

Valley::Railway Valley::railway() const {
  const Vec3 west = lifted(landscape->plan.railwayFrom, railTop), east = lifted(landscape->plan.railwayTo, railTop);
  // The two mouths must differ, or there is no direction to normalize.
  const Vec3 tunnel = glm::normalize(east - west) * tunnelLength;
  return {west - tunnel, east + tunnel, west, east};
}

Valley::Area Valley::mapArea() const { return {Vec2(-mapReach), Vec2(mapReach)}; }

const Valley::Colliders& Valley::colliders() {
  if (!madeColliders) makeSolids();
  return *madeColliders;
}

const std::shared_ptr<const navigation::Mesh>& Valley::navigationMesh() {
  if (!madeNavigation) makeSolids();
  return madeNavigation;
}

void Valley::makeSolids() {
  // The mesh reads only the pieces, so it is made on one core while the colliders are made on another, one after
  // the other: the physics library is never used from two threads at once. Each job writes only its own results.
  const Solids water = deepWater(landscape->plan);
  // The order must match the members of `Colliders`, which is filled by position below. The water
  // posts are not listed: they shape the navigation mesh but become no collider.
  const Solids* const lists[] = {&landscape->walls, &landscape->obstacles, &landscape->canopies};
  std::shared_ptr<const physics::Scenery> made[std::size(lists)];
  worker::inParallel(2, [&](int job) {
    if (job == 0) {
      madeNavigation = std::make_shared<navigation::Mesh>(
          landscape->terrain, navigation::Mesh::Pieces{landscape->walls, landscape->obstacles, water});
      return;
    }
    for (std::size_t kind = 0; kind < std::size(lists); ++kind) {
      // This pointer aims at a list inside the landscape but shares ownership of the whole
      // landscape, so nothing is copied and the list cannot vanish under the collider.
      made[kind] = std::make_shared<physics::Scenery>(std::shared_ptr<const Solids>(landscape, lists[kind]));
    }
  });
  madeColliders = std::make_unique<Colliders>(Colliders{made[0], made[1], made[2]});
}

void Valley::build(scene::Object& parent) {
  buildScenery(parent);
  parent.addChild("Terrain").add<physics::TerrainCollider>(
      std::shared_ptr<const physics::Heightfield>(landscape, &landscape->terrain));
  parent.addChild("Walls").setTag(wallTag).add<physics::SceneryCollider>(colliders().walls);
  parent.addChild("Obstacles").setTag(wallTag).add<physics::SceneryCollider>(colliders().obstacles);
  // A camera treats the trees as walls; riders pass beneath their crowns and the trunks stop them.
  auto& canopies = parent.addChild("Canopies").setTag(wallTag).add<physics::SceneryCollider>(colliders().canopies);
  canopies.blocksCharacters = false;
  canopies.blocksCameras = true;
  parent.addChild("Navigation").add<navigation::Surface>(navigationMesh());
}

void Valley::buildScenery(scene::Object& parent) { scenery->addTo(parent); }

}  // namespace brindlemoor::art
