#include "app/desktop/desktop.h"

#include "art/sound/sounds.h"
#include "platform/audio/desktop/sound_device.h"
#include "platform/audio/mixer.h"
#include "platform/device/desktop/desktop_host.h"
#include "platform/device/desktop/window.h"
#include "platform/render/desktop/display.h"
#include "platform/render/screen.h"

namespace brindlemoor::app {
namespace {

void switchSoundOn() {
  auto& mixer = scene::service<audio::Mixer>();
  mixer.connect(audio::openSoundDevice());
  for (const audio::Clip& clip : art::allSounds()) mixer.prepare(clip);
}

}  // namespace

void provideDesktopServices(const Application::Setup& setup) {
  if (!setup.machine) scene::provide<device::Host, device::DesktopHost>();
  if (setup.playsSound) switchSoundOn();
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
