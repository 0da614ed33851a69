/*
 * Times the way from launch to the drawn splash, then loads scenes one after another and reports
 * the first frame and 90 further frames of each. All of it runs in one application that draws
 * offscreen, so the order counts: the main menu is loaded twice, with a stored value changed in
 * between.
 */
#include "flow/names.h"
#include "platform/consent/local_provider.h"
#include "platform/device/device.h"
#include "platform/render/desktop/display.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "playtest/desktop/frame_measure.h"

namespace brindlemoor::playtest {
namespace {

/// The frame at whose end a scene is built, and the first one that shows it.
void drawFirstFrame(app::Application& application) {
  application.frame(1 / 60.0f);
  application.frame(1 / 60.0f);
  // Waits for the drawing itself, so that a stopwatch around this function covers the finished
  // picture.
  scene::service<render::Display>().finish();
}

void measureScreens(Figures& figures) {
  const Stopwatch sinceLaunch;
  app::Application::Setup setup = drawingSetup();
  setup.firstScene = scene_names::splash;
  setup.providers.consent->decision = consent::Decision::Declined;
  app::Application application(setup);
  drawFirstFrame(application);
  figures.report("window_to_splash_ms", sinceLaunch.milliseconds());

  const auto measure = [&application](const char* label, const char* sceneName) {
    // The label "menu" leads to lines such as "screens.menu.first_frame_ms=...".
    Figures screen(fmt::format("screens.{}", label));
    scene::load(sceneName);
    screen.report("first_frame_ms", millisecondsPerCall([&] { drawFirstFrame(application); }));
    measureFrames(screen, application, 90);
  };
  measure("daily_reward", scene_names::mainMenu);
  // On day 41 of the year this stores 42, so the second load of the main menu starts from another
  // saved state.
  store::set("NextDay", device::today().dayOfYear + 1);
  measure("menu", scene_names::mainMenu);
  measure("stable", scene_names::playerStore);
  measure("modes", scene_names::levelSelection);
}

const Benchmark benchmark("screens", measureScreens);

}  // namespace
}  // namespace brindlemoor::playtest
