#include "app/desktop/desktop.h"

#include "platform/device/desktop/desktop_host.h"
#include "platform/device/desktop/window.h"
#include "platform/render/desktop/display.h"
#include "platform/render/screen.h"

namespace brindlemoor::app {

void provideDesktopServices(const Application::Setup& setup) {
  if (!setup.machine) scene::provide<device::Host, device::DesktopHost>();
  if (!setup.window) return;
  render::setScreenSize(setup.window->size());
  const render::Display::Options look{setup.alwaysMultisamples ? render::Edges::Multisampled
                                                               : render::Edges::Automatic};
  scene::provide<render::Display>(look).drawsEveryFrame = setup.drawsEveryFrame;
}

void listenTo(device::Window& window) {
  for (const input::Event& event : window.poll()) input::send(event);
  render::setScreenSize(window.size());
  device::host().setForeground(!window.isMinimised());
  if (window.wasClosed()) device::quit();
}

void present(device::Window& window) { window.present(); }

}  // namespace brindlemoor::app
