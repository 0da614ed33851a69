/*
 * Sets up the services and the world for one run, then drives it frame by frame. Each frame takes
 * in window events, reports a change of foreground, and then either advances the world or, while
 * interrupted, passes only real time. The constructor's order matters, since later steps use the
 * services provided before them.
 */
#include "app/application.h"

#include "app/desktop/desktop.h"
#include "platform/adverts/local_provider.h"
#include "platform/adverts/overlay.h"
#include "platform/audio/mixer.h"
#include "platform/data/data.h"
#include "platform/device/host.h"
#include "platform/render/screen.h"
#include "platform/store/saved_game.h"
#include "scenes/scenes.h"

namespace brindlemoor::app {

Application::Application(const Setup& setup) : setup(setup), world(setup.seed) {
  scene::provide<data::Folder>(setup.dataFolder);
  scene::provide<store::SavedGame>(setup.storage ? setup.storage : std::make_shared<store::MemoryStorage>());
  if (setup.machine) scene::provide<device::Host, device::SimulatedHost>(setup.machine);
  render::setScreenSize(setup.screenSize);
#ifndef BRINDLEMOOR_HEADLESS
  provideDesktopServices(setup);
#endif
  (setup.machine ? setup.providers : LocalProviders::live()).provide();
#ifdef BRINDLEMOOR_DEVELOPMENT
  // Needs the host that was provided above.
  device::host().developmentBuild = true;
#endif

  scenes::registerScenes(world);
  // The scenes must be registered before one can be loaded by name.
  if (!setup.firstScene.empty()) scene::load(setup.firstScene);
}

void Application::frame(float realSeconds) {
#ifndef BRINDLEMOOR_HEADLESS
  // Drawing for a window that is gone may bring the graphics driver down; all that is left is to end.
  if (setup.window && !listenTo(*setup.window)) return;
#endif
  reportForeground();
  // In the background the overlay is not run at all, because the first condition already settles
  // the result.
  const bool interrupted = !device::inForeground() || scene::service<adverts::Overlay>().runFrame(realSeconds);
  scene::service<audio::Mixer>().setSuspended(interrupted);
  if (interrupted) {
    world.passRealTime(realSeconds);
    if (!device::inForeground()) return;
    // Under an overlay the world is still redrawn although its own time stands still; in the
    // background the frame has ended before this.
    world.redraw();
  } else {
    world.frame(realSeconds);
  }
#ifndef BRINDLEMOOR_HEADLESS
  if (setup.window && setup.drawsEveryFrame) present(*setup.window);
#endif
}

bool Application::hasQuit() const { return device::host().quitRequested; }

void Application::reportForeground() {
  const bool inForeground = device::inForeground();
  // The exchange stores the new state and yields the old one, so the provider hears only of
  // changes.
  if (std::exchange(wasInForeground, inForeground) == inForeground) return;
  static_cast<adverts::LocalProvider&>(scene::service<adverts::Provider>())
      .reportAppState(inForeground ? adverts::AppState::Foreground : adverts::AppState::Background);
}

}  // namespace brindlemoor::app
