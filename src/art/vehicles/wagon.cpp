/*
 * Builds wagons, harness and reins from plain shapes and hangs them on scene objects. The drawing
 * helpers put a body into one mesh, while dressWagon adds the seat and wheels as children so that
 * they can be found and turned separately. dressPulledWagon runs dressWagon and hands the wheels
 * to a controller with the same measures that the drawing used. Shafts, harness and reins are
 * three separate meshes that meet only because they share shaftLoop, reinRing and shaftLength, so
 * a change to one of these moves all the parts that touch.
 */
#include "art/vehicles/wagon.h"

#include <fmt/format.h>

#include "art/cast/animals.h"
#include "art/cast/silks.h"
#include "art/mesh_cache.h"
#include "art/vehicles/wheel.h"
#include "platform/animal/wagon.h"
#include "platform/animation/socket.h"

namespace brindlemoor::art {
namespace {

constexpr float wheelRadius = 0.52f, trackWidth = 1.66f;
constexpr std::array farmAxles{-0.6f, 0.8f};
constexpr Vec3 farmSeat{0, 1.42f, 0.98f}, racingSeat{0, 1.05f, 0.55f};
/// From a seat down to the board under the driver's boots.
constexpr Vec3 footboard{0, -0.41f, 0.5f};
/// On the horse. They are near its origin, which it turns about, so they stay joined to the wagon in a bend.
constexpr Vec3 shaftLoop{0.4f, 1.14f, 0.1f}, reinRing{0.16f, 1.66f, 0.1f};
constexpr Color leather = Color::hex(0x5a3520), paint = Color::hex(0x3d9a78);

// Joins neighbouring points with rods, so n points give n - 1 rods, and a path of one point or
// none draws nothing.
void addPole(MeshBuilder& mesh, const std::vector<Vec3>& path, float radius, Color color, int sides = 5) {
  for (std::size_t i = 1; i < path.size(); ++i) mesh.rod(path[i - 1], path[i], radius, radius, color, sides);
}

void addShaft(MeshBuilder& mesh, Vec3 from, Color color) {
  // shaftLoop is measured from the horse, which stands shaftLength ahead, so in the wagon's space
  // the loop lies at z = 0.1 + 3.2 = 3.3.
  const Vec3 loop = shaftLoop + math::forward * shaftLength;
  addPole(mesh, {from, {0.58f, 1.02f, 2.2f}, loop, loop + Vec3(0, 0.07f, 0.35f)}, 0.04f, color);
}

/// Without a horse between them the shafts drop from the bed until their tips lie on the ground.
void addRestingShaft(MeshBuilder& mesh, Vec3 from, Color color) {
  addPole(mesh, {from, {0.52f, 0.44f, 2.3f}, {0.44f, 0.05f, 3.45f}, {0.43f, 0.06f, 3.75f}}, 0.04f, color);
}

void addSeat(MeshBuilder& mesh, Vec3 seat, float width, Color frame, Color cushion) {
  mesh.bevelledBox(seat - Vec3(0, 0.05f, 0), {width, 0.12f, 0.46f}, 0.04f, cushion);
  mesh.bevelledBox(seat + Vec3(0, 0.24f, -0.25f), {width, 0.2f, 0.07f}, 0.025f, frame);
  mesh.box(seat + footboard, {width, 0.05f, 0.46f}, palette::wood);
  mesh.mirrored([&] {
    const Vec3 edge = seat + math::right * (width / 2 - 0.08f);
    mesh.beam(edge + Vec3(0, -0.4f, -0.22f), edge + Vec3(0, 0.2f, -0.26f), 0.05f, palette::darkWood);
    // The strut ends 0.15 behind the footboard's middle, which is still under the board, as that
    // reaches 0.23 back.
    mesh.beam(edge + Vec3(0, -0.1f, 0.1f), edge + footboard - Vec3(0, 0, 0.15f), 0.05f, palette::darkWood);
  });
}

void drawFarmWagon(MeshBuilder& mesh, bool parked) {
  const float floor = wagonBed.y;
  mesh.grain = 0.035f;
  // The board is 0.1 thick and centred 0.05 below the floor height, so its top is exactly at
  // wagonBed.y, where loads stand.
  mesh.box({0, floor - 0.05f, 0.02f}, {1.4f, 0.1f, 2.4f}, palette::wood);
  for (const float z : farmAxles) {
    mesh.box({0, wheelRadius, z}, {trackWidth, 0.09f, 0.09f}, palette::iron);
    mesh.box({0, 0.66f, z}, {1.1f, 0.22f, 0.16f}, palette::darkWood);
  }
  for (const float y : {floor + 0.1f, floor + 0.31f}) {
    // The end boards at -1.17 and 0.68 close off the load space. The floor goes on to 1.22, and
    // that front part lies under the driver's seat.
    for (const float z : {-1.17f, 0.68f}) mesh.box({0, y, z}, {1.36f, 0.18f, 0.05f}, paint);
    mesh.mirrored([&] { mesh.box({0.69f, y, 0.02f}, {0.05f, 0.18f, 2.4f}, paint); });
  }
  mesh.mirrored([&] {
    mesh.box({0.7f, floor + 0.43f, 0.02f}, {0.1f, 0.06f, 2.5f}, palette::gold);
    for (const float z : {-1.16f, 0.1f, 1.19f})
      mesh.box({0.71f, floor + 0.17f, z}, {0.09f, 0.5f, 0.09f}, palette::lightWood);
    (parked ? addRestingShaft : addShaft)(mesh, {0.58f, floor - 0.08f, 1.1f}, palette::lightWood);
  });
  mesh.box({0, floor + 0.43f, -1.18f}, {1.32f, 0.06f, 0.1f}, palette::gold);
  addSeat(mesh, farmSeat, 1.3f, paint, palette::barnRed);
}

void drawRacingCart(MeshBuilder& mesh, Silks silks) {
  mesh.box({0, wheelRadius, 0}, {trackWidth, 0.07f, 0.07f}, palette::iron);
  mesh.box({0, 0.62f, 0.35f}, {1.06f, 0.06f, 1.1f}, palette::wood);
  mesh.bevelledBox({0, 0.84f, 0}, {1.06f, 0.44f, 0.5f}, 0.08f, silks.main);
  mesh.box({0, 0.84f, 0}, {1.08f, 0.1f, 0.52f}, silks.trim);
  mesh.beam({0, 0.62f, 1.26f}, {0, 1.02f, 1.45f}, {1, 0.05f}, silks.main);
  mesh.mirrored([&] {
    addShaft(mesh, {0.54f, 0.62f, 0.9f}, silks.trim);
    // Turned by -90 degrees, the outline's first coordinate runs forward along the cart, from 0 to
    // 1.25. The turn lasts as long as this variable does.
    const auto side = mesh.at({0.53f, 0.6f, 0}, {0, -90, 0});
    mesh.prism({}, {{0.1f, 0}, {0.1f, 0.6f}, {0.6f, 0.55f}, {1.25f, 0.08f}, {1.25f, 0}}, 0.05f, silks.main);
  });
  mesh.rod({-0.45f, 1, -0.15f}, {-0.45f, 2.1f, -0.3f}, 0.015f, 0.012f, palette::white, 4);
  mesh.sheet({{-0.45f, 2.1f, -0.3f}, {-0.62f, 1.92f, -0.85f}, {-0.45f, 1.8f, -0.26f}}, silks.main);
  addSeat(mesh, racingSeat, 1, silks.trim, leather);
}

/// An oval of rods about `centre`, reaching to `top` and `halfWidth`.
void addLoop(MeshBuilder& mesh, Vec3 centre, Vec3 top, float halfWidth, float radius, Color color) {
  std::vector<Vec3> path;
  // Counts to 360 inclusive: 13 points give 12 rods, and the last point falls on the first to
  // close the loop.
  for (float angle = 0; angle <= 360; angle += 30) {
    const Vec3 way = math::heading(angle);
    // The last factor narrows the upper half and widens the lower one. At 60 degrees way.z is 0.5
    // and the width is scaled by 0.9, at 120 degrees by 1.1.
    path.push_back(centre + top * way.z + math::right * (halfWidth * way.x * (1 - 0.2f * way.z)));
  }
  addPole(mesh, path, radius, color);
}

void drawHarness(MeshBuilder& mesh) {
  mesh.shading = Shading::Smooth;
  addLoop(mesh, {0, 1.43f, 0.63f}, {0, 0.34f, -0.19f}, 0.245f, 0.06f, leather);
  mesh.mirrored([&] {
    addPole(mesh, {{0.29f, 1.3f, 0.74f}, {0.2f, 1.62f, 0.56f}, {0.12f, 1.92f, 0.4f}}, 0.02f, palette::gold, 4);
    mesh.blob({0.12f, 1.93f, 0.4f}, Vec3(0.038f), palette::gold, 0);
    // Ends at x = 0, so that the strap and its mirror image meet over the horse's back.
    addPole(mesh, {{0.3f, 1.32f, 0.66f}, shaftLoop, {0.27f, 1.42f, 0.1f}, reinRing, {0, 1.56f, 0.1f}}, 0.022f, leather,
            4);
    addPole(mesh, {reinRing, {0.2f, 1.66f, 0.55f}}, 0.012f, leather, 3);
  });
}

}  // namespace

scene::Objects dressWagon(scene::Object& object, Wagon wagon, int colors) {
  const bool farm = wagon != Wagon::Racing, parked = wagon == Wagon::Parked;
  const Silks silks = silksOf(colors);
  if (farm) {
    addMesh(object, parked ? "parked farm wagon" : "farm wagon",
            [parked](MeshBuilder& mesh) { drawFarmWagon(mesh, parked); });
  } else {
    // The name carries what the drawing depends on, here the number of the silks and above whether
    // the wagon is parked. Anything new that changes a shape belongs in its name too.
    addMesh(object, fmt::format("racing cart {}", colors), [silks](MeshBuilder& mesh) { drawRacingCart(mesh, silks); });
  }
  object.addChild("seat", farm ? farmSeat : racingSeat);

  scene::Objects wheels;
  for (const float z : farm ? std::vector(farmAxles.begin(), farmAxles.end()) : std::vector{0.0f}) {
    // Wheels are listed from the rear axle forward, the one at -x first in each pair: four for a
    // farm wagon, two for a racing cart.
    for (const float x : {-trackWidth / 2, trackWidth / 2}) {
      scene::Object& wheel = object.addChild("wheel", {x, wheelRadius, z});
      addMesh(wheel, farm ? "wagon wheel" : "cart wheel", [farm](MeshBuilder& mesh) {
        drawWheel(mesh, wheelRadius, farm ? 0.09f : 0.06f, farm ? palette::barnRed : palette::white, palette::iron);
      });
      wheels.emplace_back(wheel);
    }
  }
  return wheels;
}

animal::WagonController& dressPulledWagon(scene::Object& object, Wagon wagon, int colors) {
  auto& controller = object.add<animal::WagonController>();
  controller.wheels = dressWagon(object, wagon, colors);
  controller.wheelRadius = wheelRadius;
  controller.trackWidth = trackWidth;
  controller.shaftLength = shaftLength;
  return controller;
}

scene::Object& addHarness(scene::Object& horse) {
  scene::Object& harness = horse.addChild("harness");
  harness.add<animation::Socket>(animalBones::body);
  addMesh(harness, "harness", drawHarness);
  return harness;
}

scene::Object& addDrivingReins(scene::Object& seat) {
  // Moves the ring from the horse's space to the wagon's and then to the seat's. Only the seat's
  // position is taken off, so the seat must be an unturned, direct child of the wagon.
  const Vec3 ring = reinRing + math::forward * shaftLength - seat.localPosition();
  scene::Object& reins = seat.addChild("reins");
  // ring.z is about 2.32 from the farm seat and 2.75 from the racing seat, which keeps the two
  // meshes apart by name.
  addMesh(reins, fmt::format("driving reins {}", ring.z), [ring](MeshBuilder& mesh) {
    const Vec3 sag = math::lerp(drivingGrip, ring, 0.5f) - math::up * 0.03f;
    mesh.mirrored([&] { addPole(mesh, {drivingGrip, sag, ring}, 0.012f, leather, 3); });
  }).castsShadow = false;
  return reins;
}

}  // namespace brindlemoor::art
