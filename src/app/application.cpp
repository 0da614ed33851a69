#include "app/application.h"

#include "app/desktop/desktop.h"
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

  scenes::registerScenes(world);
  if (!setup.firstScene.empty()) scene::load(setup.firstScene);
}

void Application::frame(float realSeconds) {
#ifndef BRINDLEMOOR_HEADLESS
  if (setup.window) listenTo(*setup.window);
#endif
  if (!device::inForeground()) return world.passRealTime(realSeconds);
  world.frame(realSeconds);
#ifndef BRINDLEMOOR_HEADLESS
  if (setup.window && setup.drawsEveryFrame) present(*setup.window);
#endif
}

}  // namespace brindlemoor::app
