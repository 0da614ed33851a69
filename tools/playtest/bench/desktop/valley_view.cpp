#include "art/cast/animals.h"
#include "art/valley/valley.h"
#include "platform/render/camera.h"
#include "playtest/desktop/frame_measure.h"

namespace brindlemoor::playtest {
namespace {

/// A rider's camera goes once round a horse in the farmyard, where the most is in view.
void measureValleyView(Figures& figures) {
  app::Application application(drawingSetup());
  art::valley().buildScenery(scene::create("Valley"));
  scene::Object& horse = scene::create("Horse");
  horse.setPose(art::valley().place("yard").pose());
  art::dressPlayerHorse(horse, art::Species::Stallion);
  scene::Object& camera = scene::create("Camera").add<render::Camera>().object();

  measureFrames(figures, application, 180, [&](float done) {
    camera.setPosition(horse.position() + math::heading(360 * done) * 6.0f + math::up * 3.0f);
    camera.lookAt(horse.position() + math::up * 1.6f);
  });
}

const Benchmark benchmark("valley_view", measureValleyView);

}  // namespace
}  // namespace brindlemoor::playtest
