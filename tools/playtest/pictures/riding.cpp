/*
 * Takes the horse out of the paddock in one unbroken ride and saves four moments of it. The horse
 * is dressed and given its animal first, since the camera and the minimap both follow it. As
 * nothing restarts between pictures, changing one wait moves all the moments after it.
 */
#include "art/cast/animals.h"
#include "art/valley/valley.h"
#include "platform/animal/animal.h"
#include "platform/camera_rig/free_look.h"
#include "platform/minimap/minimap.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

void addMinimap(scene::Object& player) {
  scene::Object& hud = ui::Canvas::onScreen(scene::create("hud")).object();
  auto& map = hud.addChild("minimap").add<minimap::Minimap>();
  map.rect().setAnchor(ui::anchor::topRight).setSize({300, 300}).setAnchoredPosition({-180, -180});
  map.player = player;
  map.map = art::valley().map();
  // The corners of the mapped area tie the map picture to the world, so that the player and the
  // goals appear at their true places on it.
  map.worldMin = art::valley().mapArea().min;
  map.worldMax = art::valley().mapArea().max;
  for (const char* goal : {"barn", "waterfall"}) {
    scene::create(goal).add<minimap::Marker>().object().setPosition(art::valley().place(goal).position);
  }
}

/// The player's own view of a ride out of the paddock.
void photographRiding(Studio& studio) {
  art::valley().build(scene::create("valley"));
  scene::Object& horse = scene::create("horse");
  horse.setPose(art::valley().place("paddock.inside").pose());
  art::dressPlayerHorse(horse, art::Species::Stallion);
  auto& animal = horse.add<animal::Animal>();
  scene::create("camera").add<render::Camera>().object().add<camera_rig::FreeLook>().target = horse;
  addMinimap(horse);

  studio.run(0.5f);
  studio.save("standing");
  animal.moveTowards(math::right);
  studio.run(3);
  studio.save("cantering");
  animal.activateState(animal::jumpStateId.ID);
  // Short enough to catch the horse in the jump. The longer run after the picture lets it finish
  // before it is asked to turn.
  studio.run(0.35f);
  studio.save("jumping");
  studio.run(2.5f);
  animal.moveTowards(math::forward);
  // Stopped early, while the horse is still coming round from right to forward.
  studio.run(0.6f);
  studio.save("turning");
}

const PictureTopic topic("riding", photographRiding);

}  // namespace
}  // namespace brindlemoor::playtest
