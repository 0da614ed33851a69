#include "app/desktop/desktop.h"

#include <malloc.h>

#include "art/sound/sounds.h"
#include "platform/audio/desktop/sound_device.h"
#include "platform/audio/mixer.h"
#include "platform/device/desktop/desktop_host.h"
#include "platform/device/desktop/window.h"
#include "platform/render/desktop/display.h"
#include "platform/render/screen.h"

namespace brindlemoor::app {
namespace {

constexpr float longClipSeconds = 8;

/// Loading leaves tens of megabytes of freed memory behind, which the C library would otherwise keep.
class MemoryTrimmer : public scene::Service {
 public:
  MemoryTrimmer() {
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * largeBlock);
  }

  void onSceneChange() override { trimsLeft = 2; }
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Input || trimsLeft == 0) return;
    --trimsLeft;
    malloc_trim(0);
  }

 private:
  static constexpr int largeBlock = 1 << 18;
  int trimsLeft = 0;  ///< One after the building of a scene, and one after its first drawing.
};

void switchSoundOn() {
  auto& mixer = scene::service<audio::Mixer>();
  mixer.connect(audio::openSoundDevice());
  // A clip takes several times its own room while it is made, so the long ones come while little else is in memory.
  std::vector<audio::Clip> clips = art::allSounds();
  std::ranges::stable_partition(clips, [](const audio::Clip& clip) { return clip.seconds() > longClipSeconds; });
  for (const audio::Clip& clip : clips) mixer.prepare(clip);
}

}  // namespace

void provideDesktopServices(const Application::Setup& setup) {
  if (!setup.machine) scene::provide<device::Host, device::DesktopHost>();
  if (setup.playsSound) switchSoundOn();
  if (!setup.window) return;
  scene::provide<MemoryTrimmer>();
  render::setScreenSize(setup.window->size());
  const render::Display::Options look{setup.alwaysMultisamples ? render::Edges::Multisampled
                                                               : render::Edges::Automatic};
  scene::provide<render::Display>(look).drawsEveryFrame = setup.drawsEveryFrame;
}

bool listenTo(device::Window& window) {
  const std::vector<input::Event> events = window.poll();
  // A display that is gone ends the game as a signal does: in order, with everything saved.
  if (window.hasLostDisplay()) {
    device::quit();
    return false;
  }
  for (const input::Event& event : events) input::send(event);
  render::setScreenSize(window.size());
  device::host().setForeground(!window.isMinimised());
  if (window.wasClosed()) device::quit();
  return true;
}

void present(device::Window& window) { window.present(); }

}  // namespace brindlemoor::app
