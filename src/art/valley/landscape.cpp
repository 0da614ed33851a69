/*
 * Turns a written Plan into usable land: terrain, decks, solids, the room taken by tree crowns,
 * and placements for trees, rocks and bushes. The steps share two grids, toDirt and toBuilt, which
 * hold the distance to dirt and to built things, negative inside. Early steps fill them; the
 * planting steps read them and add trunks and rocks of their own, so later plants keep away. One
 * random source with a fixed seed runs through all the planting, so an extra draw anywhere changes
 * what follows it.
 */
#include "art/valley/landscape.h"

#include "art/valley/bridge.h"

namespace brindlemoor::art {
namespace {

constexpr float bridgeWidth = 7, bridgeReach = 13, bridgeRise = 1.5f;
constexpr Vec3 platformSize{8.6f, 0.16f, 32};
constexpr float boundaryThickness = 6, boundaryHeight = 40;
constexpr float thickestSpacing = 8;

/// The room that a tree of scale 1 takes up, for keeping cameras out: its crown, and its trunk a little stouter than
/// the solid that stops riders, so that a look past the trunk meets this first.
Solids canopyOf(Tree kind) {
  constexpr float margin = 0.2f;
  const std::vector<CrownPart> crown = crownOf(kind);
  // Needs a crown of at least one part. The trunk's post ends at the centre of the lowest part, so
  // no gap opens between trunk and crown.
  float trunkTop = crown.front().centre.y;
  Solids room;
  for (const auto& [centre, radii] : crown) {
    trunkTop = std::min(trunkTop, centre.y);
    const float across = std::max(radii.x, radii.z), high = radii.y;
    if (high >= across) {
      room.push_back({physics::Shape::capsule(across + margin, 2 * (high + margin)), {centre, {}}});
      continue;
    }
    // A flat clump lies within a ring of balls as high as it is, which reach as far out as it does. Riders pass
    // close beneath the lowest, so these keep only a thin margin below.
    constexpr int around = 6;
    // Ring and ball together reach 0.25 past the clump. One that is 2 across and 1 high gets a
    // ring of 1.2 and balls of 1.05: 2.25 outward, but just 0.05 further down than the clump
    // itself.
    const float ring = across - high + margin, ball = high + 0.05f;
    room.push_back({physics::Shape::sphere(ball), {centre, {}}});
    for (int i = 0; i < around; ++i) {
      room.push_back({physics::Shape::sphere(ball), {centre + math::heading(360.0f * float(i) / around) * ring, {}}});
    }
  }
  room.push_back(solidPost({}, trunkRadius + 0.1f, trunkTop));
  return room;
}

}  // namespace

// Walks the profile, where x is the way along the deck and y the height; it must be sorted by x
// and not empty. The pose's own height isn't added, so the profile has to hold heights on the map,
// as layDecks fills it. Beyond the deck's sides or ends the result is empty.
std::optional<float> Deck::heightAt(Vec3 point) const {
  const Vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
  if (std::abs(local.x) > width / 2 || local.z < profile.front().x) return {};
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec2 from = profile[i - 1], to = profile[i];
    if (local.z <= to.x) return math::lerp(from.y, to.y, math::inverseLerp(from.x, to.x, local.z));
  }
  return {};
}

Solids Deck::solids() const {
  constexpr float depth = 3;
  Solids slabs;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec3 from{0, profile[i - 1].y, profile[i - 1].x}, to{0, profile[i].y, profile[i].x};
    // Points away from the slab's slope at a right angle, so that its top face lies on the line
    // between the two profile points.
    const Vec3 down = math::lookRotation(to - from) * -math::up * depth;
    addSolids(slabs, {solidWall(from + down, to + down, width, depth)}, pose);
  }
  return slabs;
}

// Gives one point per grid cell, kept 0.2 of the spacing away from the cell's edges, so two points
// are at least 0.4 of it apart: 2.8 for a spacing of 7. If `visit` draws from the same random
// source, its draws also move the points that follow.
void forScatteredPoints(float spacing, math::Random& random, const std::function<void(Vec2)>& visit) {
  for (float z = -Plan::halfSize; z < Plan::halfSize - spacing; z += spacing) {
    for (float x = -Plan::halfSize; x < Plan::halfSize - spacing; x += spacing) {
      visit(Vec2(x, z) + Vec2{random.range(0.2f, 0.8f), random.range(0.2f, 0.8f)} * spacing);
    }
  }
}

render::Placement plantedAt(Vec3 position, float size, math::Random& random) {
  const float light = random.range(0.88f, 1.0f), warmth = random.range(0.9f, 1.0f);
  return {position, math::euler(0, random.range(0.0f, 360.0f), 0), Vec3(size), Color{light * warmth, light, light}};
}

Landscape::Landscape(Plan written) : plan(std::move(written)), terrain(makeTerrain(plan)) {
  // The order matters. raiseStructures marks every solid gathered so far in toBuilt, so the decks
  // have to be there already. fenceOffHills comes after it, or the boundary walls would count as
  // built and keep plants away. Planting comes last because it reads both grids.
  layDecks();
  markGround();
  raiseStructures();
  fenceOffHills();
  math::Random random(7);
  sowWoods(random);
  strewRocksAndBushes(random);
}

std::vector<Vec3> Landscape::postsOf(const Plan::FenceLine& fence) const {
  std::vector<Vec3> posts;
  for (const Vec2& point : divided(fence.path, fenceSpan)) posts.push_back(onLand(point));
  return posts;
}

// The weight rises from 0 at 5 outside a wood's outline to 1 at 6 inside it, and the strongest
// wood counts. Woods sparser than thickestSpacing have no effect.
float Landscape::woodedness(Vec2 point) const {
  float most = 0;
  for (const Plan::Wood& wood : plan.woods) {
    if (wood.spacing > thickestSpacing) continue;
    most = std::max(most, math::smoothStep(5, -6, distanceToArea(point, wood.outline)));
  }
  return most;
}

void Landscape::layDecks() {
  const Vec2 along = onMap(math::heading(plan.bridge.facing)) * bridgeReach;
  // Both ends lie 0.08 below the land, so the deck doesn't begin with a step.
  const float start = onLand(plan.bridge.at - along).y - 0.08f, end = onLand(plan.bridge.at + along).y - 0.08f;
  bridge = {{lifted(plan.bridge.at), math::euler(0, plan.bridge.facing, 0)}, bridgeWidth};
  // A step of 0.25 is exact in binary, so `share` reaches 1 and the profile gets nine points. The
  // arch adds 1.5 in the middle, 1.5 * 0.75 = 1.125 halfway to an end, and nothing at the ends.
  for (float share = -1; share <= 1; share += 0.25f) {
    const float height = math::lerp(start, end, (share + 1) / 2) + bridgeRise * (1 - share * share);
    bridge.profile.emplace_back(share * bridgeReach, height);
  }
  const float top = railwayBed + platformSize.y;
  platform = {{lifted(plan.platform), math::lookRotation(lifted(plan.railwayTo - plan.railwayFrom))},
              platformSize.x,
              {{-platformSize.z / 2, top}, {platformSize.z / 2, top}}};
  addSolids(obstacles, bridge.solids());
  // The parapet's solids are in the deck's own space and need its pose here, while Deck::solids
  // has already applied it.
  addSolids(obstacles, parapetSolids(bridge), bridge.pose);
  addSolids(obstacles, platform.solids());
}

void Landscape::markGround() {
  for (const Plan::Strip& lane : plan.lanes) toDirt.addPath(lane.path, lane.width);
  for (const Plan::Patch& patch : plan.patches) {
    // Flower patches stay out of both grids, so isFree doesn't see them.
    if (patch.kind == Ground::Flowers) continue;
    DistanceGrid& grid = patch.kind == Ground::Dirt ? toDirt : toBuilt;
    grid.add(patch.at, patch.size / 2.0f, [&](Vec2 offset) { return patch.distance(patch.at + offset); });
  }
  toBuilt.addPath({plan.railwayFrom, plan.railwayTo}, 5);
}

void Landscape::raiseStructures() {
  for (const auto& [kind, site] : plan.structures) {
    addSolids(kind->hasWalls ? walls : obstacles, kind->solids, poseOf(site));
  }
  for (const Plan::FenceLine& fence : plan.fences) addSolids(obstacles, fenceSolids(fence.kind, postsOf(fence)));
  for (const Solids* list : {&walls, &obstacles}) {
    for (const Solid& solid : *list) {
      const Vec2 size = onMap(solid.shape.size);
      const Quat back = glm::inverse(solid.pose.rotation);
      // Half the diagonal covers the rectangle however it is turned: 12.2 by 8.2 needs 7.35 each
      // way. The offset is turned back into the solid's own axes before it is measured.
      toBuilt.add(onMap(solid.pose.position), Vec2(glm::length(size) / 2),
                  [&](Vec2 offset) { return distanceToRectangle(onMap(back * lifted(offset)), size); });
    }
  }
}

void Landscape::fenceOffHills() {
  for (std::size_t i = 0; i < plan.boundary.size(); ++i) {
    const Vec2 from = plan.boundary[i], to = plan.boundary[(i + 1) % plan.boundary.size()];
    // Neighbouring boundary points must differ, or there is no direction to normalize.
    const Vec2 along = glm::normalize(to - from);
    Vec2 out{along.y, -along.x};
    // Tests a point one unit to the side of the middle, so the boundary may be listed in either
    // direction.
    if (distanceToArea((from + to) / 2.0f + out, plan.boundary) < 0) out = -out;
    out *= boundaryThickness / 2;
    // Moved out by half its thickness, the wall has its inner face on the boundary line. The extra
    // unit at both ends makes neighbouring walls overlap at the corners.
    obstacles.push_back(
        solidWall(lifted(from + out - along, -2), lifted(to + out + along, -2), boundaryThickness, boundaryHeight));
  }
}

bool Landscape::isFree(Vec2 point, float radius) const {
  // Either a gap is wide enough for a horse or there is none.
  constexpr float gap = 2;
  // With a radius of 1, a point needs 2 to the nearest dirt and 3 to anything built, trunks
  // planted earlier included.
  if (toDirt.at(point) < radius + 1 || toBuilt.at(point) < radius + gap) return false;
  if (onLand(point).y < waterSurface + 0.3f) return false;
  const auto crowds = [&](const Plan::Spot& spot) { return glm::distance(point, spot.site.at) < spot.room + radius; };
  return std::ranges::none_of(plan.places, crowds);
}

void Landscape::plantTree(Tree kind, Vec2 at, float size, math::Random& random) {
  render::Placement tree = plantedAt(onLand(at), size, random);
  // The stretch comes before addCanopy, so that the canopy matches the tree as it is placed.
  tree.scale.y *= random.range(0.95f, 1.15f);
  trees[int(kind)].push_back(tree);
  addCanopy(kind, tree);
}

void Landscape::addCanopy(Tree kind, const render::Placement& tree) {
  for (const auto& [shape, pose] : canopyOf(kind)) {
    canopies.push_back({shape.scaled(tree.scale),
                        {tree.position + tree.rotation * (pose.position * tree.scale), tree.rotation * pose.rotation}});
  }
}

void Landscape::sowWoods(math::Random& random) {
  const auto addTrunk = [&](Vec2 at, float size) {
    obstacles.push_back(solidPost(onLand(at), trunkRadius * size, 3));
    toBuilt.add(at, {}, [&](Vec2 offset) { return glm::length(offset) - trunkRadius * size; });
  };
  for (const Plan::SingleTree& tree : plan.trees) {
    // A tree with a name gets a canopy and a trunk but no entry in `trees`.
    if (tree.name.empty())
      plantTree(tree.kind, tree.at, tree.size, random);
    else
      addCanopy(tree.kind, {onLand(tree.at), {}, Vec3(tree.size)});
    addTrunk(tree.at, tree.size);
  }
  for (const Plan::Wood& wood : plan.woods) {
    forScatteredPoints(wood.spacing, random, [&](Vec2 point) {
      if (distanceToArea(point, wood.outline) > 0 || !isFree(point, 1)) return;
      if (distanceToArea(point, plan.boundary) > -3) return;
      const float size = random.range(0.95f, 1.35f);
      plantTree(random.pick(wood.kinds), point, size, random);
      addTrunk(point, size);
    });
  }
  forScatteredPoints(7, random, [&](Vec2 point) {
    const float into = distanceIntoHills(plan, point);
    if (into < 1 || into > 26 || toBuilt.at(point) < 3 || onLand(point).y < 0) return;
    // Woods thin out uphill: at 24 into the hills the sum has to reach 0.4. About one in ten of
    // the points that fail grows a tree all the same. Reading woodedness at 0.85 of the position
    // looks nearer to the map's origin, which carries the valley's woods on up the slope.
    if (hillWoods(point) + woodedness(point * 0.85f) * 0.6f < into / 60 && random.value() > 0.1f) return;
    const Tree kind = noise(point, 50) + random.range(-0.5f, 0.5f) + into / 40 > 0.1f
                          ? Tree::Pine
                          : random.pick(std::array{Tree::Oak, Tree::Oak, Tree::Oak, Tree::Birch, Tree::Maple});
    // No trunk is added here, so these trees neither stop riders nor mark toBuilt for the rocks
    // and bushes that follow.
    plantTree(kind, point, random.range(0.9f, 1.4f), random);
  });
}

void Landscape::strewRocksAndBushes(math::Random& random) {
  forScatteredPoints(4, random, [&](Vec2 point) {
    const float into = distanceIntoHills(plan, point), size = random.range(0.8f, 1.4f);
    const Vec3 foot = onLand(point);
    if (into > 0.5f && into < 4 && toBuilt.at(point) > 1) {
      // They show where the land ends.
      if (random.value() < 0.65f)
        (random.value() < 0.75f ? bushes : rocks).push_back(plantedAt(foot, size * 1.4f, random));
      return;
    }
    if (into > 6 && into < 26 && toBuilt.at(point) > 4 && random.value() < 0.025f) {
      return rocks.push_back(plantedAt(foot, size * 2.4f, random));
    }
    const bool onBank = foot.y < waterSurface + 0.75f;
    // Open meadow away from buildings has a chance of 0 and stays bare; a dense wood close to
    // something built reaches 0.22.
    const float chance = onBank ? 0.2f : 0.16f * woodedness(point) + (toBuilt.at(point) < 4.5f ? 0.06f : 0);
    if (into > -4 || random.value() >= chance || !isFree(point, size)) return;
    if (distanceToArea(point, plan.boundary) > -4) return;
    (random.value() < (onBank ? 0.6f : 0.2f) ? rocks : bushes).push_back(plantedAt(foot, size, random));
    obstacles.push_back(solidPost(foot, size * 0.8f, size * 0.6f));
    // The mark is wider than the solid, `size` against 0.8 of it, and isFree adds its own gap for
    // the points still to come.
    toBuilt.add(point, {}, [&](Vec2 offset) { return glm::length(offset) - size; });
  });
}

}  // namespace brindlemoor::art
