#include "playtest/measures.h"

#include "flow/level/game_manager.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"

namespace brindlemoor::playtest {
namespace {

/// Single trees may be planted or felled as the level goes on.
constexpr std::uint64_t framesBetweenLooks = 60;
/// The side of a square of ground in which the scattered crowns are sorted.
constexpr float squareSize = 8;
/// How far the camera may go before the scattered crowns near it are gathered again.
constexpr float nearCrownsAllowance = 2;

Vec2 acrossOf(Vec3 point) { return {point.x, point.z}; }

std::string nameOf(const Ref<scene::Object>& object) { return object ? object->name() : "?"; }

/// The farthest that a crown reaches from its tree's foot.
float reachOf(const std::vector<art::CrownPart>& parts) {
  float reach = 0;
  for (const auto& [centre, radii] : parts)
    reach = std::max(reach, glm::length(centre) + std::max({radii.x, radii.y, radii.z}));
  return reach;
}

}  // namespace

void Measures::afterFrame() {
  const double now = time::now();
  const double step = lastNow < 0 ? 0 : now - lastNow;
  lastNow = now;
  if (!GameManager::Instance || step <= 0) return;

  if (GameManager::Instance.get() != treesFoundFor || time::frameCount() - treesFoundAt >= framesBetweenLooks) {
    findTrees();
  }
  if (isCameraInside(step)) cameraInsideSeconds += step;
  const std::vector<physics::Overlap> overlaps = solids.moversInSolids(tolerance);
  if (!overlaps.empty()) overlapSeconds += step;
  for (const physics::Overlap& overlap : overlaps) {
    secondsOf[nameOf(overlap.object) + " in " + nameOf(overlap.other)] += step;
  }
}

void Measures::findTrees() {
  const bool isNewLevel = std::exchange(treesFoundFor, GameManager::Instance.get()) != GameManager::Instance.get();
  treesFoundAt = time::frameCount();
  if (crownParts.empty()) {
    for (int kind = 0; kind < art::treeKinds; ++kind) {
      crownParts.push_back(art::crownOf(art::Tree(kind)));
      crownReaches.push_back(reachOf(crownParts.back()));
    }
  }
  // What was there then is there still, unless trees came or went or something was switched on or off or moved.
  const bool same = !isNewLevel && scene::rearrangementsOf<art::Trees>() == treesFoundAmong;
  treesFoundAmong = scene::rearrangementsOf<art::Trees>();
  if (same) return;
  singleTrees.clear();
  if (isNewLevel) crowns.clear();
  for (Ref<art::Trees>& trees : scene::findAll<art::Trees>()) {
    if (!trees->copies) {
      singleTrees.push_back(std::move(trees));
      continue;
    }
    if (!isNewLevel) continue;
    const std::vector<art::CrownPart>& parts = crownParts[int(trees->kind)];
    render::ScatterRenderer::forEachCopy(trees->copies, [&](const Mat4& matrix) {
      const float scale = glm::length(Vec3(matrix[1]));
      crowns.push_back({glm::inverse(matrix), Vec3(matrix * Vec4(0, 0, 0, 1)), crownReaches[int(trees->kind)] * scale,
                        scale, &parts});
    });
  }
  if (isNewLevel) sortCrowns();
}

void Measures::sortCrowns() {
  nearCrownsReach = -1;
  crownSquares.clear();
  squareColumns = squareRows = 0;
  if (crowns.empty()) return;
  Vec2 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
  for (const Crown& crown : crowns) {
    lowest = glm::min(lowest, acrossOf(crown.middle) - crown.reach);
    highest = glm::max(highest, acrossOf(crown.middle) + crown.reach);
  }
  squaresCorner = lowest;
  squareColumns = int((highest.x - lowest.x) / squareSize) + 1;
  squareRows = int((highest.y - lowest.y) / squareSize) + 1;
  crownSquares.resize(std::size_t(squareColumns) * squareRows);
  for (std::uint32_t index = 0; index < crowns.size(); ++index) {
    const Crown& crown = crowns[index];
    const glm::ivec2 first((acrossOf(crown.middle) - crown.reach - squaresCorner) / squareSize);
    const glm::ivec2 last((acrossOf(crown.middle) + crown.reach - squaresCorner) / squareSize);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column)
        crownSquares[row * squareColumns + column].push_back(index);
    }
  }
}

void Measures::gatherNearCrowns(Vec3 point, float radius) {
  nearCrowns.clear();
  nearCrownsCentre = point;
  nearCrownsReach = radius + nearCrownsAllowance;
  if (crownSquares.empty()) return;
  // A little wider, for rounding: a crown that the sphere may reach from anywhere within the allowance.
  const float wide = nearCrownsReach + 0.01f;
  const Vec2 size{float(squareColumns), float(squareRows)};
  const Vec2 low = (acrossOf(point) - wide - squaresCorner) / squareSize;
  const Vec2 high = (acrossOf(point) + wide - squaresCorner) / squareSize;
  if (!glm::all(glm::lessThan(low, size)) || !glm::all(glm::greaterThanEqual(high, Vec2(0)))) return;
  const glm::ivec2 first(glm::max(glm::floor(low), Vec2(0)));
  const glm::ivec2 last(glm::min(glm::floor(high), size - 1.0f));
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      for (const std::uint32_t index : crownSquares[row * squareColumns + column]) {
        if (glm::distance(point, crowns[index].middle) <= crowns[index].reach + wide) nearCrowns.push_back(index);
      }
    }
  }
  std::ranges::sort(nearCrowns);
  nearCrowns.erase(std::ranges::unique(nearCrowns).begin(), nearCrowns.end());
}

bool Measures::isInScatteredCrown(Vec3 point, float radius) {
  // Whatever the sphere reaches stands within reach of where the crowns near it were gathered.
  if (nearCrownsReach < 0 || glm::distance(point, nearCrownsCentre) + radius > nearCrownsReach) {
    gatherNearCrowns(point, radius);
  }
  return std::ranges::any_of(nearCrowns, [&](std::uint32_t index) { return isInCrown(crowns[index], point, radius); });
}

bool Measures::isInCrown(const Crown& crown, Vec3 point, float radius) const {
  if (glm::distance(point, crown.middle) > crown.reach + radius) return false;
  const Vec3 local = crown.fromWorld * Vec4(point, 1);
  // The sphere's reach, less the tolerance, widens each ellipsoid in the tree's own measure.
  const float widening = (radius - tolerance) / crown.scale;
  return std::ranges::any_of(*crown.parts, [&](const art::CrownPart& part) {
    const Vec3 scaled = (local - part.centre) / glm::max(part.radii + widening, Vec3(0.01f));
    return glm::dot(scaled, scaled) < 1;
  });
}

bool Measures::isCameraInside(double step) {
  const Ref<render::Camera> camera = render::Camera::main();
  if (!camera) return false;
  // A sphere round the middle of the near plane, through its corners.
  const scene::Object& eye = camera->object();
  const Vec3 corner = camera->screenToDirection({0, 0});
  const float cornerDepth = glm::dot(corner, eye.forward());
  const Vec3 middle = eye.position() + eye.forward() * camera->nearClip;
  const float radius = glm::distance(eye.position() + corner * (camera->nearClip / cornerDepth), middle);

  std::optional<std::string> inside;
  if (const auto solid = solids.sphereInSolids(middle, radius, tolerance)) inside = nameOf(solid->object);
  if (!inside && isInScatteredCrown(middle, radius)) inside = "a tree";
  for (const Ref<art::Trees>& tree : singleTrees) {
    if (inside || !tree) continue;
    const Mat4& matrix = tree->object().matrix();
    const float scale = glm::length(Vec3(matrix[1]));
    const float reach = crownReaches[int(tree->kind)] * scale;
    // Most stand far off, and need no turning into their own measure.
    if (glm::distance(middle, Vec3(matrix[3])) > reach + radius) continue;
    const Crown crown{glm::inverse(matrix), Vec3(matrix[3]), reach, scale, &crownParts[int(tree->kind)]};
    if (isInCrown(crown, middle, radius)) inside = tree->object().name();
  }
  if (inside) secondsOf["the camera (" + camera->object().name() + ") in " + *inside] += step;
  return inside.has_value();
}

std::string Measures::text() const {
  return fmt::format("camera_inside_s={:.2f} overlap_s={:.2f}", cameraInsideSeconds, overlapSeconds);
}

std::string Measures::worst() const {
  std::vector<std::pair<double, std::string>> longest;
  for (const auto& [what, seconds] : secondsOf) longest.emplace_back(seconds, what);
  std::ranges::sort(longest, std::greater());
  std::string text;
  for (std::size_t i = 0; i < std::min<std::size_t>(longest.size(), 6); ++i) {
    text += fmt::format("{}{} {:.2f} s", i ? "; " : "", longest[i].second, longest[i].first);
  }
  return text;
}

}  // namespace brindlemoor::playtest
