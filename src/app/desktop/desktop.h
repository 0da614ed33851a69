#pragma once

#include "app/application.h"

// What an application does only in a build that has a window, graphics and sound.

namespace brindlemoor::app {

/// Installs the real machine, the display and the speakers, as far as `setup` asks for them.
void provideDesktopServices(const Application::Setup& setup);
/// Passes on the window's input, size, minimising and closing. False once its display is gone.
bool listenTo(device::Window& window);
void present(device::Window& window);

}  // namespace brindlemoor::app
