#include "art/valley/scenery.h"

namespace brindlemoor::art {
namespace {

/// How far the leaves of the largest clump of reeds reach out from its foot.
constexpr float reedReach = 0.5f;

bool isIn(const Landscape& land, Ground kind, Vec2 point) {
  return std::ranges::any_of(land.plan.patches,
                             [&](const Plan::Patch& patch) { return patch.kind == kind && patch.distance(point) < 0; });
}

bool isOpenGrass(const Landscape& land, Vec3 foot) {
  return foot.y > waterSurface + 0.45f && foot.y < 9 && land.toDirt.at(onMap(foot)) > 0.15f &&
         land.toBuilt.at(onMap(foot)) > 0.1f;
}

/// Whether a plant of this radius would reach into the clear ground round a named place.
bool isInAClearing(const Landscape& land, Vec2 point, float radius) {
  return std::ranges::any_of(land.plan.places, [&](const Plan::Spot& spot) {
    return glm::distance(point, spot.site.at) < spot.room + radius;
  });
}

float spacingOf(Cover kind) { return kind == Cover::Wheat ? 1.3f : kind == Cover::Tuft ? 1.15f : 2.2f; }

/// The chance that one grows at a point.
float thriving(const Landscape& land, Cover kind, Vec3 foot) {
  const Vec2 point = onMap(foot);
  if (kind == Cover::Wheat) {
    return land.toBuilt.at(point) < -0.3f && (isIn(land, Ground::Wheat, point) || isIn(land, Ground::Stubble, point));
  }
  if (kind == Cover::Pebbles) return land.toDirt.at(point) < -0.3f && land.toBuilt.at(point) > 0 ? 0.7f : 0;
  if (kind == Cover::Lilies) {
    const bool isStill =
        foot.y < waterSurface - 0.5f && distanceToPath(point, land.plan.river.path) > land.plan.river.width;
    return isStill ? 0.1f + 0.5f * noise(point, 6) : 0;
  }
  if (kind == Cover::Reeds) {
    const bool atShore = std::abs(foot.y - waterSurface) < 0.25f;
    return atShore && land.toDirt.at(point) > 3 && land.toBuilt.at(point) > 1 ? 0.35f + noise(point, 11) : 0;
  }
  if (kind == Cover::Tuft && land.toDirt.at(point) < -2.6f && land.toBuilt.at(point) > 0) return 0.03f;
  if (!isOpenGrass(land, foot)) return 0;
  const float verge = std::min(land.toDirt.at(point), land.toBuilt.at(point)) < 1.3f ? 1 : 0;
  if (kind == Cover::Tuft) return 0.42f + 0.3f * noise(point, 5) + 0.5f * verge;
  if (kind == Cover::Fern) return 0.16f * land.woodedness(point);
  if (kind == Cover::Toadstools) return 0.035f * land.woodedness(point);
  const float drifts = noise(point + (kind == Cover::Daisies ? 0.0f : 500.0f), 12);
  return isIn(land, Ground::Flowers, point) ? 0.55f : 0.035f + std::max(0.0f, drifts - 0.4f) + 0.16f * verge;
}

}  // namespace

std::vector<render::Placement> sowCover(const Landscape& land, Cover kind) {
  if (kind == Cover::Bush) return land.bushes;
  if (kind == Cover::Rock) return land.rocks;
  std::vector<render::Placement> copies;
  math::Random random(std::uint64_t(kind) + 100);
  forScatteredPoints(spacingOf(kind), random, [&](Vec2 point) {
    const Vec3 foot = land.onLand(point);
    if (random.value() >= thriving(land, kind, foot)) return;
    const float size = kind == Cover::Tuft ? random.range(0.6f, 1.3f) : random.range(0.8f, 1.25f);
    copies.push_back(plantedAt(kind == Cover::Lilies ? lifted(point, waterSurface + 0.04f) : foot, size, random));
    if (kind == Cover::Wheat && isIn(land, Ground::Stubble, point)) copies.back().scale *= Vec3(0.6f, 0.3f, 0.6f);
    // Reeds stand as high as a horse's chest, and the shore of a clearing is where horses drink. They are weeded out
    // once sown, so that those elsewhere stand where they always have.
    if (kind == Cover::Reeds && isInAClearing(land, point, reedReach)) copies.pop_back();
  });
  return copies;
}

}  // namespace brindlemoor::art
