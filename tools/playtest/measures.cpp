#include "playtest/measures.h"

#include <numeric>
#include <ranges>

#include "flow/level/game_manager.h"
#include "platform/physics/character_controller.h"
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
  for (const physics::Overlap& overlap : overlaps) {
    secondsOf[nameOf(overlap.object) + " in " + nameOf(overlap.other)] += step;
  }
  if (const bool bodies = areBodiesInBodies(step); bodies || !overlaps.empty()) overlapSeconds += step;
}

void Measures::findAnimals() {
  const bool isNewLevel = std::exchange(animalsFoundFor, GameManager::Instance.get()) != GameManager::Instance.get();
  // Those that come later, such as an enemy in the place of a fallen one, come from afar.
  if (!isNewLevel && time::frameCount() - animalsFoundAt < framesBetweenLooks) return;
  animalsFoundAt = time::frameCount();
  const std::uint64_t among = scene::rearrangementsOf<animation::Animator>();
  if (!isNewLevel && std::exchange(animalsFoundAmong, among) == among) return;
  animals.clear();
  for (Ref<animation::Animator>& animator : scene::findAll<animation::Animator>()) {
    const std::optional<art::Species> species = art::speciesOf(*animator);
    if (!species) continue;
    auto [body, isNew] = bodies.try_emplace(*species);
    if (isNew) {
      Body& kind = body->second;
      kind.parts = art::bodyOf(*species);
      Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const auto& [from, to, radius] : kind.parts) {
        low = glm::min(low, glm::min(from, to) - radius);
        high = glm::max(high, glm::max(from, to) + radius);
      }
      kind.middle = (low + high) / 2.0f;
      for (const auto& [from, to, radius] : kind.parts)
        kind.reach =
            std::max({kind.reach, glm::distance(from, kind.middle) + radius, glm::distance(to, kind.middle) + radius});
    }
    // One dressed on a child of what carries its collider goes by that one's name, as an enemy's "Model" does.
    const scene::Object* named = &animator->object();
    while (!named->get<physics::Collider>() && named->parent()) named = named->parent();
    animals.push_back({animator->object(), std::move(animator), &body->second, named->name()});
  }
}

void Measures::placeLimbs(Shape& shape) const {
  if (shape.hasLimbs) return;
  shape.hasLimbs = true;
  shape.limbs.clear();
  shape.balls.clear();
  if (shape.character) {
    shape.limbs.push_back(shape.character->shapeNow().front());
  } else {
    const Mat4& matrix = shape.object->matrix();
    const float scale = glm::length(Vec3(matrix[0]));
    for (const auto& [from, to, radius] : shape.body->parts)
      shape.limbs.push_back({Vec3(matrix * Vec4(from, 1)), Vec3(matrix * Vec4(to, 1)), radius * scale});
  }
  for (const auto& [from, to, radius] : shape.limbs)
    shape.balls.push_back({(from + to) / 2.0f, glm::distance(from, to) / 2 + radius});
}

bool Measures::mayReachIn(const Shape& one, const Shape& other) {
  return std::ranges::any_of(one.balls, [&](const Ball& ball) {
    return std::ranges::any_of(other.balls, [&](const Ball& otherBall) {
      return glm::distance(ball.middle, otherBall.middle) < ball.radius + otherBall.radius - tolerance;
    });
  });
}

bool Measures::areBodiesInBodies(double step) {
  findAnimals();
  // An animal is its trunk, neck and head, as it stands at rest, unless it lies down; anyone else who walks is their
  // capsule. Each is placed only once it stands near another.
  std::size_t count = 0;
  const auto next = [&](const scene::Object& object, const std::string& name, Vec3 middle, float reach) -> Shape& {
    if (count == shapes.size()) shapes.emplace_back();
    Shape& shape = shapes[count++];
    shape = {&object, &name, nullptr, nullptr, middle, reach, false, std::move(shape.limbs), std::move(shape.balls)};
    return shape;
  };
  for (const Animal& animal : animals) {
    if (!animal.object || !animal.object->activeInHierarchy()) continue;
    // Lying down, it is no longer the shape that it has standing.
    const std::string& state = animal.animator->currentState();
    if (state == art::animalStates::lie || state == art::animalStates::fallen) continue;
    const scene::Object& object = *animal.object;
    const Mat4& matrix = object.matrix();
    const Vec3 middle(matrix * Vec4(animal.body->middle, 1));
    next(object, animal.name, middle, animal.body->reach * glm::length(Vec3(matrix[0]))).body = animal.body;
  }
  const std::size_t animalCount = count;
  for (const physics::CharacterController* character : physics::CharacterController::allOn()) {
    const scene::Object& object = character->object();
    const auto isAnimal = [&](std::size_t i) { return shapes[i].object == &object; };
    if (std::ranges::any_of(std::views::iota(std::size_t(0), animalCount), isAnimal)) continue;
    const Vec3 scale = glm::abs(object.worldScale());
    const float reach = std::max(character->height / 2 * scale.y, character->radius * std::max(scale.x, scale.z));
    next(object, object.name(), object.toWorld(character->center), reach).character = character;
  }
  const auto isWithin = [](const scene::Object* object, const scene::Object* ancestor) {
    for (; object; object = object->parent()) {
      if (object == ancestor) return true;
    }
    return false;
  };
  // Sorted by where they begin along x, each needs to be tested only against those that begin before it ends.
  order.resize(count);
  std::iota(order.begin(), order.end(), std::size_t(0));
  const auto start = [&](std::size_t i) { return shapes[i].middle.x - shapes[i].reach; };
  std::ranges::sort(order, {}, start);
  bool isAny = false;
  for (std::size_t at = 0; at < count; ++at) {
    const std::size_t one = order[at];
    const float end = shapes[one].middle.x + shapes[one].reach;
    for (std::size_t next = at + 1; next < count && start(order[next]) <= end; ++next) {
      // The animals come first, and whoever walks is tested against them.
      Shape &first = shapes[std::min(one, order[next])], &second = shapes[std::max(one, order[next])];
      if (&first - shapes.data() >= std::ptrdiff_t(animalCount)) continue;
      if (glm::distance(first.middle, second.middle) > first.reach + second.reach) continue;
      if (isWithin(first.object, second.object) || isWithin(second.object, first.object)) continue;
      placeLimbs(first);
      placeLimbs(second);
      if (!mayReachIn(first, second) || physics::meetingOf(first.limbs, second.limbs).depth <= tolerance) continue;
      isAny = true;
      secondsOf[*first.name + "'s body in " + *second.name + "'s"] += step;
    }
  }
  return isAny;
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
