/*
 * Times headless frames of two made-up worlds on the same kind of rolling land: one full of still
 * objects, colliders and a few walking characters, the other with a navigation mesh and agents on
 * their way across it. Each benchmark makes its own application, scatters things at random and
 * averages many frames. The navigation benchmark also times the building of the mesh and the
 * search for paths.
 */
#include "app/application.h"
#include "platform/navigation/agent.h"
#include "platform/navigation/mesh.h"
#include "platform/physics/physics.h"
#include "playtest/benchmark.h"

namespace brindlemoor::playtest {
namespace {

constexpr float landSize = 300, frameSeconds = 1 / 60.0f;
constexpr int measuredFrames = 6000;

/// Has no hooks, like most of what stands about in a level.
class Idler : public scene::Component {};

// Turning 15 degrees a second at 7 units a second, it goes round in 24 seconds on a circle of
// about 27 units' radius. The steady downward part of the move keeps it on the slopes.
class Circler : public scene::Component {
  // Looked up once, so the controller must be on the object before its first frame; measurePhysics
  // adds it ahead of this component.
  void onFirstFrame() override { body = get<physics::CharacterController>(); }
  void onFrame() override {
    object().rotate({0, 15 * time::delta(), 0});
    body->move((object().forward() * 7.0f - math::up) * time::delta());
  }

  Ref<physics::CharacterController> body;
};

// Waves of at most 2 units up or down. Corners are numbered along the rows: with 100 columns,
// corner 205 is column 5 of row 2.
std::shared_ptr<physics::Heightfield> rollingLand() {
  auto land = std::make_shared<physics::Heightfield>(physics::Heightfield::level(landSize));
  for (int i = 0; i < land->columns * land->rows; ++i) {
    const Vec3 point = land->corner(i % land->columns, i / land->columns);
    land->heights[i] = 2 * std::sin(point.x / 17) * std::cos(point.z / 23);
  }
  return land;
}

// Stays within 135 units of the origin on both axes, 0.45 of the land's size, and takes its height
// from the land.
Vec3 anywhereOn(const physics::Heightfield& land) {
  Vec3 point = Vec3(scene::random().range(-0.45f, 0.45f), 0, scene::random().range(-0.45f, 0.45f)) * landSize;
  point.y = land.heightAt(point);
  return point;
}

scene::Object& scatter(const physics::Heightfield& land) {
  scene::Object& object = scene::create("thing");
  object.setPosition(anywhereOn(land));
  return object;
}

// The first frame is not timed, since onFirstFrame hooks run in it. The 6000 that follow are 100
// seconds of game time.
double millisecondsPerFrame(app::Application& application) {
  application.frame(frameSeconds);
  return millisecondsPerCall([&] { application.frame(frameSeconds); }, measuredFrames);
}

void measurePhysics(Figures& figures) {
  app::Application application({});
  const auto land = rollingLand();
  scene::create("ground").add<physics::TerrainCollider>(land);
  for (int i = 0; i < 5000; ++i) scatter(*land).add<Idler>();
  for (int i = 0; i < 2000; ++i) scatter(*land).add<physics::BoxCollider>(Vec3(1, 3, 1));
  for (int i = 0; i < 200; ++i) scatter(*land).add<physics::BoxCollider>(Vec3(6), Vec3{}, physics::Role::Trigger);
  for (int i = 0; i < 10; ++i) scatter(*land).add<physics::CharacterController>().object().add<Circler>();
  figures.report("headless_frame_ms", millisecondsPerFrame(application));
}

void measureNavigation(Figures& figures) {
  app::Application application({});
  const auto land = rollingLand();
  std::vector<physics::Scenery::Piece> trunks;
  for (int i = 0; i < 1000; ++i) trunks.push_back({physics::Shape::capsule(0.4f, 6), {anywhereOn(*land)}});
  std::shared_ptr<navigation::Mesh> mesh;
  figures.report("build_ms", millisecondsPerCall([&] {
                   mesh = std::make_shared<navigation::Mesh>(*land, navigation::Mesh::Pieces{trunks});
                 }));
  scene::create("ground").add<physics::TerrainCollider>(land).object().add<navigation::Surface>(mesh);
  // Each call draws two new points, so the mean is over 200 different paths and includes the
  // choosing of the points.
  figures.report("path_ms",
                 millisecondsPerCall([&] { navigation::findPath(anywhereOn(*land), anywhereOn(*land)); }, 200));

  for (int i = 0; i < 20; ++i) {
    auto& agent = scatter(*land).add<navigation::Agent>();
    agent.speed = 1;
    agent.setDestination(anywhereOn(*land));
  }
  figures.report("twenty_agents_frame_ms", millisecondsPerFrame(application));
}

const Benchmark physicsBenchmark("physics", measurePhysics);
const Benchmark navigationBenchmark("navigation", measureNavigation);

}  // namespace
}  // namespace brindlemoor::playtest
