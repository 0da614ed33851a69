// The props that levels put down, as those who run into them or look at them meet them.

#include "art/props/props.h"

#include "art/mesh_builder.h"
#include "art/valley/landscape.h"
#include "art/valley/valley.h"
#include "platform/data/data.h"
#include "platform/physics/queries.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using Props = LevelTest;

class ValleyFixtures : public GameTest {
 protected:
  ValleyFixtures() {
    art::valley().build(scene::create("Valley"));
    step();
  }
};

/// Where a line first meets a triangle of the drawn model, in the world.
std::optional<Vec3> firstDrawn(const std::vector<Vec3>& corners, Vec3 from, Vec3 to) {
  const Vec3 direction = to - from;
  std::optional<float> nearest;
  for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
    const Vec3 a = corners[at], ab = corners[at + 1] - a, ac = corners[at + 2] - a;
    const Vec3 across = glm::cross(direction, ac);
    const float det = glm::dot(ab, across);
    if (std::abs(det) < 1e-9f) continue;
    const Vec3 fromA = from - a;
    const float u = glm::dot(fromA, across) / det;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(direction, up) / det, t = glm::dot(ac, up) / det;
    if (u < 0 || v < 0 || u + v > 1 || t < 0 || t > 1) continue;
    if (!nearest || t < *nearest) nearest = t;
  }
  if (!nearest) return std::nullopt;
  return from + direction * *nearest;
}

/// How far a point is from the nearest triangle of the drawn model.
float fromDrawn(const std::vector<Vec3>& corners, Vec3 point) {
  float nearest = INFINITY;
  for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
    const Vec3 a = corners[at], b = corners[at + 1], c = corners[at + 2];
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::length(normal) < 1e-9f) continue;
    // Onto the triangle's plane if that falls inside it, else onto the nearest edge.
    const Vec3 flat = point - normal * glm::dot(point - a, normal) / glm::dot(normal, normal);
    const auto inside = [&](Vec3 p, Vec3 q) { return glm::dot(glm::cross(q - p, flat - p), normal) >= 0; };
    const auto onEdge = [&](Vec3 p, Vec3 q) {
      const float t = std::clamp(glm::dot(point - p, q - p) / glm::dot(q - p, q - p), 0.0f, 1.0f);
      return glm::distance(point, p + (q - p) * t);
    };
    nearest = std::min(nearest, inside(a, b) && inside(b, c) && inside(c, a)
                                    ? glm::distance(point, flat)
                                    : std::min({onEdge(a, b), onEdge(b, c), onEdge(c, a)}));
  }
  return nearest;
}

/// Crosses a model with lines: level ones from every side, aimed at its upright middle, and ones down onto it to
/// above a step. Where a line meets the model there must be a solid, and where it meets one of `ours` (on which the
/// solids are) there must be the model. Nothing above `ceiling` is looked at.
void expectSolidAsDrawn(const art::MeshBuilder& model, const Mat4& toWorld,
                        const std::function<bool(const physics::Hit&)>& ours, float ceiling = INFINITY) {
  constexpr float tolerance = 0.2f;
  const auto world = [&](Vec3 point) { return Vec3(toWorld * Vec4(point, 1)); };
  std::vector<Vec3> corners;
  Vec3 low(INFINITY), high(-INFINITY);
  for (const auto& corner : model.vertices()) {
    corners.push_back(world(corner.position));
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  high.y = std::min(high.y, ceiling);
  int met = 0;
  const auto cross = [&](Vec3 from, Vec3 to) {
    if (const std::optional<Vec3> drawn = firstDrawn(corners, from, to)) {
      EXPECT_TRUE(physics::isBlocked(*drawn, tolerance, physics::Against::Sight))
          << "no solid at " << drawn->x << " " << drawn->y << " " << drawn->z;
      ++met;
    }
    const auto hit = physics::linecast(from, to, physics::Against::Sight);
    if (hit && ours(*hit)) {
      EXPECT_LT(fromDrawn(corners, hit->point), tolerance)
          << "nothing drawn at " << hit->point.x << " " << hit->point.y << " " << hit->point.z;
    }
  };
  for (float height = 0.47f; height < high.y; height += 0.25f) {
    for (float side = 0; side < 360; side += 45) {
      const Vec3 aim = world(math::up * height), from = aim + math::heading(side) * 6.0f;
      cross(from, aim + (aim - from));
    }
  }
  for (float x = low.x; x < high.x; x += 0.25f) {
    for (float z = low.z; z < high.z; z += 0.25f)
      cross(world({x, std::min(high.y + 1, ceiling), z}), world({x, 0.45f, z}));
  }
  EXPECT_GT(met, 4);
}

TEST_F(Props, ThoseInTheWayStopHorsesAndCamerasWhereTheyAreDrawn) {
  // Those taller than a step that nobody is meant to walk into.
  const std::vector<std::string> kinds{"lantern",       "balloons", "flower_arch", "feast_table",
                                       "apple_baskets", "pumpkins", "hay",         "driftwood"};
  std::string things = "things:\n";
  for (std::size_t each = 0; each < kinds.size(); ++each) {
    // Twelve metres apart in the open meadow.
    things += fmt::format("  - prop: {{is: {}, at: meadow, offset: [{}, {}], facing: 30}}\n", kinds[each],
                          -18 + 12 * int(each % 4), each < 4 ? -20 : 20);
  }
  usePlainLevel(ModeIndex::Farm, 1, things);
  ASSERT_NO_FATAL_FAILURE(startLevel(ModeIndex::Farm, 1));

  for (std::size_t each = 0; each < kinds.size(); ++each) {
    SCOPED_TRACE(kinds[each]);
    const scene::Object* prop = nullptr;
    const std::function<void(const scene::Object&)> seek = [&](const scene::Object& object) {
      if (object.name() == kinds[each]) prop = &object;
      for (const scene::Object* child : object.children()) seek(*child);
    };
    for (const scene::Object* root : scene::roots()) seek(*root);
    ASSERT_TRUE(prop);
    art::MeshBuilder model;
    std::ranges::find(art::props(), kinds[each], &art::Prop::name)->model(model);
    expectSolidAsDrawn(model, prop->matrix(),
                       [&](const physics::Hit& hit) { return &*hit.object == prop || hit.object->parent() == prop; });
  }
}

TEST_F(ValleyFixtures, StopHorsesAndCamerasWhereTheyAreDrawn) {
  const art::Landscape land(art::Plan(data::load("valley.yaml")));
  for (const char* kind : {"trough", "haystack", "bales", "scarecrow", "signpost", "lamp", "bench", "signal", "logs",
                           "market", "well", "camp"}) {
    SCOPED_TRACE(kind);
    const auto placed = std::ranges::find(land.plan.structures, kind, [](const auto& each) { return each.kind->name; });
    ASSERT_NE(placed, land.plan.structures.end());
    art::MeshBuilder model;
    placed->kind->draw(model, art::Lod::Near);
    const Pose pose = land.poseOf(placed->site);
    // The valley's solids are all one object: those that lie within this one's reach are its.
    float reach = 0;
    for (const auto& corner : model.vertices()) reach = std::max(reach, glm::length(math::flat(corner.position)));
    expectSolidAsDrawn(
        model, glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation),
        [&](const physics::Hit& hit) {
          return hit.object->name() == "Obstacles" &&
                 glm::distance(math::flat(hit.point), math::flat(pose.position)) < reach + 0.3f;
        },
        // The bunting that hangs between the market's poles is cloth, which anyone passes through.
        placed->kind->name == "market" ? 3.9f : INFINITY);
  }
}

}  // namespace
}  // namespace brindlemoor
