/*
 * Photographs the valley's scenery without loading a level: from behind each place, from the air,
 * as a flat map and in three weathers. Each topic builds the scenery anew, since it starts in an
 * empty world. The views from behind go through the valley's own list of places, so a place added
 * there is pictured without a change here.
 */
#include "art/valley/valley.h"

#include "art/effects.h"
#include "art/sky.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

void saveRidersView(Studio& studio, const art::Place& place, const std::string& name) {
  // The eye is six units behind the place and three above the ground. That ground is never taken
  // as lower than the place itself, and a rise behind lifts it, less one unit. For a place at 10
  // with 14 behind it, max(10, 13) + 3 puts the eye at 16; with a drop to 4 behind it, the eye
  // stays at 13.
  const Vec3 behind = place.position - math::heading(place.facing) * 6.0f;
  const float ground = std::max(place.position.y, art::valley().groundHeight(behind) - 1);
  studio.aim({behind.x, ground + 3, behind.z}, place.position + math::up * 2.0f, 60);
  studio.save(name);
}

void photographPlaces(Studio& studio) {
  art::valley().buildScenery(scene::create("Valley"));
  studio.run(1);
  for (const art::Place& place : art::valley().places()) saveRidersView(studio, place, place.name);
}

void photographFromTheAir(Studio& studio) {
  art::valley().buildScenery(scene::create("Valley"));
  studio.run(1);
  struct Shot {
    const char* place;
    Vec3 offset;
  };
  // Only the first entry names its type, and the element type of the whole list is deduced from
  // it.
  for (const auto& [place, offset] : {Shot{"farmstead", {4, 11, 34}},
                                      {"bridge", {-8, 9, -26}},
                                      {"market", {-30, 16, -22}},
                                      {"neighbour", {-22, 14, -28}},
                                      {"cave", {30, 8, -2}},
                                      {"fields", {-20, 24, -44}},
                                      {"meadow", {-20, 26, -60}},
                                      {"lane.crossroads", {-40, 110, -190}}}) {
    const Vec3 target = art::valley().place(place).position + math::up * 3.0f;
    studio.aim(target + offset, target, 50);
    studio.save(place);
  }
  // The painter is not taken off again and would cover any later shot, so the map comes last. Both
  // its sides are the screen's height, which makes it square.
  scene::service<render::Overlays>().painters.push_back([](render::DrawList& list) {
    list.addRectangle(art::valley().map(), {}, Vec2(render::screenSize().y), colors::white);
  });
  studio.save("map");
}

void photographWeathers(Studio& studio) {
  struct Weather {
    const char* name;
    render::MaterialPtr skybox;
    float ambient;
    Color fog;
    float fogDensity;
    bool rains = false;
  };
  art::valley().buildScenery(scene::create("Valley"));
  scene::Object& rain = art::addRain(scene::create("Rain")).object();
  for (const Weather& weather : {Weather{"night", art::nightSky(), 0.25f, {0.05f, 0.05f, 0.1f}, 0.01f},
                                 {"rain", art::cloudySky(), 0.35f, {0.45f, 0.45f, 0.5f}, 0.002f, true},
                                 {"danger", art::dangerSky(), 0.3f, {0.66f, 0.56f, 0.56f}, 0.002f}}) {
    render::Environment& environment = render::environment();
    environment.skybox = weather.skybox;
    environment.ambientIntensity = weather.ambient;
    environment.fog = true;
    environment.fogColor = weather.fog;
    environment.fogDensity = weather.fogDensity;
    // Set for every weather, since one rain object serves all three and must be off again for
    // "danger".
    rain.setActive(weather.rains);
    for (const art::Place& place : art::valley().places()) {
      // Places with a dot in their name, such as "lane.crossroads", are skipped here, though the
      // "place" topic takes them.
      const bool isDistrict = place.name.find('.') == std::string::npos;
      if (isDistrict) saveRidersView(studio, place, std::string(weather.name) + "_" + place.name);
    }
  }
}

const PictureTopic places("place", photographPlaces), air("air", photographFromTheAir),
    weathers("weather", photographWeathers);

}  // namespace
}  // namespace brindlemoor::playtest
