/*
 * Times the building of the whole valley together with its first drawn frame, then frames from a
 * camera that visits each place and turns there in eight steps. The camera exists and one frame is
 * drawn before the valley is built, so the cost of a first frame as such stays out of the build
 * figure.
 */
#include "art/valley/valley.h"
#include "platform/render/camera.h"
#include "platform/render/desktop/display.h"
#include "platform/scene/scene.h"
#include "playtest/desktop/frame_measure.h"

namespace brindlemoor::playtest {
namespace {

constexpr int viewsAtEachPlace = 8;

/// Looks all round from a rider's camera at every place.
void measureTour(Figures& figures) {
  app::Application application(drawingSetup());
  scene::Object& camera = scene::create("Camera");
  camera.add<render::Camera>();
  const auto draw = [&] {
    application.frame(1 / 60.0f);
    scene::service<render::Display>().draw();
    scene::service<render::Display>().finish();
  };
  draw();
  figures.report("build_and_first_frame_ms", millisecondsPerCall([&] {
                   art::valley().build(scene::create("Valley"));
                   draw();
                 }));

  const std::vector<art::Place>& places = art::valley().places();
  const int views = int(places.size()) * viewsAtEachPlace;
  measureFrames(figures, application, views, [&](float done) {
    // Rounding undoes float error, which could otherwise cut view 43 down to 42. View 43 is at
    // place 43 / 8 = 5 and 135 degrees past five whole turns.
    const int view = math::roundToEven(done * float(views));
    const art::Place& place = places[view / viewsAtEachPlace];
    const float yaw = place.facing + 360.0f * float(view) / viewsAtEachPlace;
    camera.setPosition(place.position - math::heading(yaw) * 6.0f + math::up * 3.0f);
    camera.lookAt(place.position + math::up * 2.0f);
  });
}

const Benchmark benchmark("valley_tour", measureTour);

}  // namespace
}  // namespace brindlemoor::playtest
