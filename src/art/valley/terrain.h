#pragma once

#include "art/valley/plan.h"
#include "platform/physics/heightfield.h"

namespace brindlemoor::art {

/// The height of all the valley's water.
inline constexpr float waterSurface = -0.8f;
/// The height of the ground under the railway and its platform.
inline constexpr float railwayBed = 0.3f;

/// How far a point is from the edge of the river or a pool; negative in the water.
float distanceToShore(const Plan& plan, Vec2 point);
/// How far a point is into the hills; negative on the valley's floor.
float distanceIntoHills(const Plan& plan, Vec2 point);
/// Positive where the hills are wooded, and negative on their pastures.
inline float hillWoods(Vec2 point) { return noise(point, 37) + 0.15f; }
/// The height of the land anywhere, however far out.
float landHeight(const Plan& plan, Vec2 point);

/// The land out to `Plan::halfSize`. Along its edge the heights run straight for `edgeStride` cells at a time, so that
/// coarser hills can be joined on.
physics::Heightfield makeTerrain(const Plan& plan);
inline constexpr int edgeStride = 4;

}  // namespace brindlemoor::art
