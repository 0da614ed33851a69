#include <chrono>
#include <csignal>
#include <thread>

#include "app/application.h"
#include "app/options.h"
#include "flow/names.h"
#include "platform/data/data.h"
#include "platform/device/desktop/window.h"
#include "platform/store/save_folder.h"
#include "scenes/scenes.h"

namespace brindlemoor::app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

std::atomic<bool> interrupted = false;

void handleSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = true; });
  // A write that is refused is an error to handle, not a reason to die.
  for (int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

/// Where the display does not hold a frame back, sleeping does. A little short of the display's own period, so that
/// the two never add up to a missed refresh.
Seconds shortestFrame([[maybe_unused]] const Application& application) {
  if (!device::inForeground()) return Seconds(0.1f);
#ifndef BRINDLEMOOR_HEADLESS
  return Seconds(0.97f / float(application.setup.window->refreshRate()));
#else
  return Seconds(1 / 60.0f);
#endif
}

void runFrames(Application& application) {
  for (Clock::time_point last = Clock::now(); !application.hasQuit() && !interrupted;) {
    const Clock::time_point start = Clock::now();
    application.frame(Seconds(start - last).count());
    last = start;
    std::this_thread::sleep_for(shortestFrame(application) - (Clock::now() - start));
  }
}

/// Before anything is opened, so that a bad file leaves no window and no save behind.
void checkData(const std::filesystem::path& dataFolder) {
  const scene::World trial(0);
  scene::provide<data::Folder>(dataFolder);
  scenes::checkSharedData();
}

void play(const Options& options) {
  handleSignals();
  checkData(options.dataFolder);

  Application::Setup setup{.seed = options.seed, .dataFolder = options.dataFolder, .firstScene = scene_names::splash};
  setup.screenSize = options.windowSize;
#ifndef BRINDLEMOOR_HEADLESS
  // Before the save folder, so that a game that cannot be shown leaves nothing behind.
  setup.window = std::make_shared<device::Window>(
      device::Window::Options{.size = options.windowSize, .fullscreen = options.fullscreen});
  setup.machine = nullptr;
  setup.playsSound = true;
#endif
  setup.storage = std::make_shared<store::SaveFolder>(options.saveFolder);
  Application application(setup);
  runFrames(application);
}

int fail(const std::exception& failure, int exitCode) {
  fmt::print(stderr, "brindlemoor: {}\n", failure.what());
  return exitCode;
}

}  // namespace
}  // namespace brindlemoor::app

int main(int argc, char** argv) {
  using namespace brindlemoor;
  try {
    if (const std::optional<app::Options> options = app::parseOptions(argc, argv)) app::play(*options);
    return 0;
  } catch (const app::UsageError& failure) {
    return app::fail(failure, 2);
  } catch (const data::Error& failure) {
    return app::fail(failure, 2);
  } catch (const std::exception& failure) {
    return app::fail(failure, 1);
  }
}
