#include "app/application.h"

namespace brindlemoor::app {

Application::Application(const Setup& setup) : world(setup.seed) {}

void Application::frame(float realSeconds) { world.frame(realSeconds); }

}  // namespace brindlemoor::app
