/*
 * Works out the height of the land from the plan and samples it into a grid. `landHeight` joins
 * three layers: the bank and bed near water, the valley floor with its knolls, terraces and
 * railway bed, and the hills added on top. It depends only on the plan and the point, so it can be
 * asked for anywhere, while the straightened edges exist only in the grid from `makeTerrain`.
 */
#include "art/valley/terrain.h"

#include "platform/worker/parallel.h"

namespace brindlemoor::art {
namespace {

constexpr int cellSize = 4;
/// Gentle enough for anyone to climb out anywhere.
constexpr float bankSlope = 0.3f;
constexpr float riverDepth = 0.85f, fordDepth = 0.26f;
constexpr float railwayMargin = 8;

float rollingHeight(const Plan& plan, Vec2 point) {
  float height = 0.55f + 0.5f * noise(point, 41) + 0.2f * noise(point, 15);
  for (const Plan::Round& knoll : plan.knolls) {
    height += knoll.amount * math::smoothStep(knoll.radius, 0, glm::distance(point, knoll.at));
  }
  return height;
}

// A terrace is level at the rolling height of its centre out to its radius, and fades out over the
// next 16 m. Where terraces overlap, the later one has the stronger say. The railway comes last
// and overrules them: the floor is at `railwayBed` within 14 m of the line and untouched from 28
// m.
float floorHeight(const Plan& plan, Vec2 point) {
  float height = rollingHeight(plan, point);
  for (const Plan::Round& terrace : plan.terraces) {
    const float share = math::smoothStep(terrace.radius + 16, terrace.radius, glm::distance(point, terrace.at));
    if (share > 0) height = math::lerp(height, rollingHeight(plan, terrace.at), share);
  }
  const float toRailway = distanceToSegment(point, plan.railwayFrom, plan.railwayTo);
  return math::lerp(railwayBed, height, math::smoothStep(14, 28, toRailway));
}

float waterDepth(const Plan& plan, Vec2 point) {
  // The water is at its shallowest within 6 m of the ford and at full depth from 13 m. Inside a
  // pool, the pool's own depth replaces both.
  float depth = math::lerp(fordDepth, riverDepth, math::smoothStep(6, 13, glm::distance(point, plan.ford)));
  for (const Plan::Round& pool : plan.pools) {
    if (glm::distance(point, pool.at) < pool.radius) depth = pool.amount;
  }
  return depth;
}

Vec2 inset(const Plan& plan) { return math::normalized(plan.railwayTo - plan.railwayFrom) * (railwayMargin - 2); }

float hillHeight(const Plan& plan, Vec2 point) {
  const float into = distanceIntoHills(plan, point);
  if (into <= 0) return 0;
  const float rise = 13.5f + 7 * noise(point, 52) + 3.5f * noise(point, 17);
  const float beyond = math::smoothStep(35, 110, into) * (14 + 18 * noise(point, 65));
  // The tunnels need cover.
  const Vec2 beyondMouth = inset(plan) * 6.0f;
  const float toTunnel = distanceToSegment(point, plan.railwayFrom - beyondMouth, plan.railwayTo + beyondMouth);
  const float overRailway = math::smoothStep(22, 8, toTunnel);
  // The first slope is already above 0 where the hills begin, so the second one, over 4 m, brings
  // the height down to 0 there and prevents a step.
  return std::max(rise, 17 * overRailway) * math::smoothStep(-5, 34, into) * math::smoothStep(0, 4, into) + beyond;
}

void straightenEdges(physics::Heightfield& land) {
  const int last = land.columns - 1;
  for (const auto& [first, step] :
       {std::pair{0, 1}, {last * land.columns, 1}, {0, land.columns}, {last, land.columns}}) {
    for (int i = 0; i < last; ++i) {
      // Heights at multiples of `edgeStride` stay as they are, and those between are drawn onto
      // the line that joins them: 6 becomes the midpoint of 4 and 8. This needs a square grid
      // whose number of cells along a side is a multiple of `edgeStride`, or the far end would be
      // read from beyond the edge.
      const int past = i % edgeStride;
      const float* from = &land.heights[first + (i - past) * step];
      land.heights[first + i * step] = math::lerp(from[0], from[edgeStride * step], float(past) / edgeStride);
    }
  }
}

}  // namespace

float distanceToShore(const Plan& plan, Vec2 point) {
  float nearest = distanceToPath(point, plan.river.path) - plan.river.width / 2;
  for (const Plan::Round& pool : plan.pools) nearest = std::min(nearest, glm::distance(point, pool.at) - pool.radius);
  return nearest + 0.9f * noise(point, 13);
}

float distanceIntoHills(const Plan& plan, Vec2 point) {
  // The line is shortened by 6 m at each end and widened by 8 m, so along the track the hills can
  // begin 2 m behind a mouth.
  const float pastRailway =
      distanceToSegment(point, plan.railwayFrom + inset(plan), plan.railwayTo - inset(plan)) - railwayMargin;
  return std::min(distanceToArea(point, plan.boundary), pastRailway);
}

float landHeight(const Plan& plan, Vec2 point) {
  const float shore = distanceToShore(plan, point);
  // At 0.3 per metre, a point 2 m into the water lies 0.6 below the surface, and the full 0.85 is
  // reached after about 2.8 m. On land the bank stops at 0.7 above the water, and the floor takes
  // over between 1 and 14 m from the shore.
  const float bank = waterSurface + std::clamp(shore * bankSlope, -waterDepth(plan, point), 0.7f);
  return math::lerp(bank, floorHeight(plan, point), math::smoothStep(1, 14, shore)) + hillHeight(plan, point);
}

physics::Heightfield makeTerrain(const Plan& plan) {
  constexpr int side = 2 * Plan::halfSize / cellSize + 1;
  physics::Heightfield land{Vec2(-Plan::halfSize), cellSize, side, side, std::vector<float>(side * side)};
  // Each height depends on the plan alone, so the rows are worked out on all cores.
  worker::inParallel(side, [&](int row) {
    for (int column = 0; column < side; ++column) {
      land.heights[row * side + column] = landHeight(plan, land.origin + Vec2(column, row) * land.cellSize);
    }
  });
  // Must wait until all rows are filled, as it reads heights from other rows.
  straightenEdges(land);
  return land;
}

}  // namespace brindlemoor::art
