#include "app/application.h"

#include "platform/data/data.h"
#include "platform/device/host.h"
#include "platform/store/saved_game.h"
#include "scenes/scenes.h"

namespace brindlemoor::app {
namespace {

template <class Default, class T>
std::shared_ptr<T> orNew(const std::shared_ptr<T>& given) {
  return given ? given : std::make_shared<Default>();
}

}  // namespace

Application::Application(const Setup& setup) : world(setup.seed) {
  scene::provide<data::Folder>(setup.dataFolder);
  scene::provide<store::SavedGame>(orNew<store::MemoryStorage>(setup.storage));
  scene::provide<device::Host, device::SimulatedHost>(orNew<device::Simulation>(setup.machine));
  device::host().screenSize = setup.screenSize;

  scenes::registerScenes(world);
  if (!setup.firstScene.empty()) scene::load(setup.firstScene);
}

void Application::frame(float realSeconds) { world.frame(realSeconds); }

}  // namespace brindlemoor::app
