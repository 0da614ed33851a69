/*
 * Saves still pictures for two topics, single effects over a small lawn and skies over the valley.
 * Both work from a table: a loop takes a row, sets it up, aims the camera and saves under the
 * row's name. The rows of a table share one scene and run in order, so a pass has to hide or
 * overwrite what the pass before it left behind. Scenery is built once, ahead of the loop.
 */
#include "art/effects.h"

#include "art/cast/animals.h"
#include "art/mesh_cache.h"
#include "art/sky.h"
#include "art/valley/valley.h"
#include "platform/render/environment.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

void buildLawn() {
  art::addMesh(scene::create("Lawn"), "studio lawn", [](art::MeshBuilder& mesh) {
    mesh.disc({}, 400, Color::hex(0x7dbb4f), 24);
  }).castsShadow = false;
  art::addMesh(scene::create("Shed"), "studio shed", [](art::MeshBuilder& mesh) {
    mesh.block({-7, 0, 9}, {4, 3, 5}, Color::hex(0xc4483c)).gable({-7, 3, 9}, {4.6f, 2, 5.6f}, Color::hex(0x5d6675));
    mesh.cylinder({6, 0, 7}, 0.25f, 2.5f, Color::hex(0x7a5536))
        .blob({6, 3.6f, 7}, Vec3(2), Color::hex(0x4f9a43), 0.1f, 1);
  });
}

void addPond(scene::Object& object) {
  const auto recipe = [](art::MeshBuilder& mesh) {
    constexpr Color water = Color::hex(0x3aa6d8);
    // The rim has the water colour with alpha 0 and the centre has it in full, so the pond fades
    // into the grass and shows no hard edge. Steps of 15 degrees give 24 triangles round the
    // circle.
    const auto shore = [&](int yaw) {
      return art::MeshBuilder::Vertex{math::heading(float(yaw)) * 6.0f, math::up, water.withAlpha(0)};
    };
    for (int yaw = 0; yaw < 360; yaw += 15) mesh.triangle({{}, math::up, water}, shore(yaw), shore(yaw + 15));
  };
  art::addMesh(object, "studio pond", recipe, render::share({.shading = render::Shading::Water}));
}

void addLine(scene::Object& object) {
  auto& line = object.add<render::LineRenderer>();
  line.points = {{-3, 0.2f, -2}, {0, 0.2f, 0}, {-1, 0.2f, 4}, {3, 1.5f, 5}};
  line.width = 0.25f;
  line.color = art::beaconGold;
}

void photographEffects(Studio& studio) {
  // `seconds` is how long the effect plays before its picture is taken, so it picks the moment
  // shown; 0 takes it without running any time. `height` lifts the effect off the ground.
  struct Shot {
    const char* name;
    std::function<void(scene::Object&)> add;
    float seconds;
    float height = 0;
    float distance = 7;
  };
  const Shot shots[] = {
      {"beacon", [](scene::Object& object) { art::addBeacon(object); }, 1.2f},
      {"water", addPond, 1, 0.05f, 9},
      {"line", addLine, 0},
      {"hoof_dust", art::addHoofDust, 1},
      {"splash", art::addSplash, 1.4f},
      {"sparkle", [](scene::Object& object) { art::addSparkle(object); }, 1, 1},
      {"sparkle_burst", [](scene::Object& object) { art::addSparkleBurst(object); }, 0.25f, 1},
      {"strike", art::addStrike, 0.15f, 1},
      {"speed_streaks", art::addSpeedStreaks, 1},
      {"confetti", art::addConfetti, 2.2f, 0, 10},
      {"fireworks", art::addFireworks, 2.1f, 0, 26},
      {"hearts", art::addHearts, 2, 1},
      {"watering_spray", art::addWateringSpray, 1, 1.2f},
      {"attack_charge", [](scene::Object& object) { art::addAttackCharge(object); }, 1.3f},
      {"shockwave", [](scene::Object& object) { art::addShockwave(object); }, 0.28f, 0, 12},
      {"camera_flash", art::addCameraFlash, 0, 1.5f},
  };
  buildLawn();
  for (const Shot& shot : shots) {
    scene::Object& effect = scene::create(shot.name);
    // The pond's height of 0.05 keeps it just above the lawn disc, which lies at 0; at the same
    // height the two surfaces would flicker through each other.
    effect.setPose({{0, shot.height, 0}, math::euler(0, 70, 0)});
    shot.add(effect);
    // The point looked at rises with the distance, to keep tall effects in frame: at 7 the camera
    // looks at height 1.54, at 26, for the fireworks, at 5.72.
    studio.aim({0, 2.8f, -shot.distance}, {0, shot.distance * 0.22f, 0}, 55);
    studio.run(shot.seconds);
    studio.save(shot.name);
    // The scene is kept from shot to shot, so an effect left active would show up in the pictures
    // after it.
    effect.setActive(false);
  }
}

void photographSkies(Studio& studio) {
  struct Weather {
    const char* name;
    render::MaterialPtr skybox;
    float ambient;
    Color fog{};
    float fogDensity = 0;
    bool rains = false;
  };
  // The two danger rows differ in fog colour alone. The last row puts the sunny sky under the red
  // row's ambient light and fog, to show that mixture.
  const Weather weathers[] = {
      {"sunny", art::sunnySky(), 1},
      {"night", art::nightSky(), 0.25f, {0.05f, 0.05f, 0.1f}, 0.01f},
      {"rain", art::cloudySky(), 0.35f, {0.45f, 0.45f, 0.5f}, 0.002f, true},
      {"danger", art::dangerSky(), 0.3f, {0.66f, 0.56f, 0.56f}, 0.002f},
      {"danger_red", art::dangerSky(), 0.3f, {0.6f, 0.1f, 0.1f}, 0.002f},
      {"sunny_after_danger", art::sunnySky(), 0.3f, {0.6f, 0.1f, 0.1f}, 0.002f},
  };
  art::valley().buildScenery(scene::create("Valley"));
  const Vec3 yard = art::valley().place("yard").position, bridge = art::valley().place("bridge").position;
  scene::Object& horse = scene::create("Horse");
  horse.setPose({yard, math::euler(0, 60, 0)});
  art::dressPlayerHorse(horse, art::Species::Stallion);
  scene::Object& rain = art::addRain(scene::create("Rain")).object();
  for (const Weather& weather : weathers) {
    // All five settings are written on each pass, even for rows that leave the fog at its
    // defaults. Skipping one would let the last row's value leak into this picture.
    render::Environment& environment = render::environment();
    environment.skybox = weather.skybox;
    environment.ambientIntensity = weather.ambient;
    environment.fog = weather.fogDensity > 0;
    environment.fogColor = weather.fog;
    environment.fogDensity = weather.fogDensity;
    // One rain object serves the whole table and is switched on for the single row that asks for
    // it.
    rain.setActive(weather.rains);
    studio.aim(yard + Vec3(0, 2.8f, -6), yard + Vec3(0, 1.8f, 0), 60);
    studio.save(weather.name);
    studio.aim(bridge + Vec3(22, 12, 22), bridge + Vec3(0, 7, 0), 60);
    studio.save(std::string(weather.name) + "_sunward");
  }
}

const PictureTopic effects("effect", photographEffects), skies("sky", photographSkies);

}  // namespace
}  // namespace brindlemoor::playtest
