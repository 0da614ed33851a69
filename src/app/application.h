#pragma once

#include <cstdint>
#include <filesystem>

#include "app/folders.h"
#include "app/local_providers.h"
#include "platform/device/host.h"
#include "platform/scene/world.h"

namespace brindlemoor::device {
class Window;
}

namespace brindlemoor::store {
class Storage;
}

namespace brindlemoor::app {

/// One run of the game: a world with its services and its scenes, with or without a window.
class Application {
 public:
  struct Setup {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder = shippedDataFolder();
    /// Where the game is saved. With none, it starts afresh and is kept in memory.
    std::shared_ptr<store::Storage> storage;
    /// Stands in for the machine's date, links and network. With none, the real machine is used.
    std::shared_ptr<device::Simulation> machine = std::make_shared<device::Simulation>();
    /// Adverts, consent and analytics on a simulated machine. The real one gets `LocalProviders::live()`.
    LocalProviders providers;
    /// Where it draws and takes its input from. With none, it runs headless.
    std::shared_ptr<device::Window> window;
    bool drawsEveryFrame = true;      ///< If not, `render::Display::draw` draws on request.
    bool alwaysMultisamples = false;  ///< Also on a software rasteriser, where it is too slow to play.
    bool playsSound = false;
    Vec2 screenSize{1280, 720};  ///< When there is no window.
    /// Loaded at the end of the first frame. With none, the world starts empty.
    std::string firstScene;
  };

  explicit Application(const Setup& setup);

  /// Runs one frame, `realSeconds` after the one before. In the background, and under a full-screen ad or
  /// the consent form, only real time passes.
  void frame(float realSeconds);
  /// Whether the game has asked to end, or its window was closed.
  bool hasQuit() const;

  /// Before the world, which needs the window until its own end.
  const Setup setup;
  scene::World world;

 private:
  void reportForeground();

  bool wasInForeground = true;
};

}  // namespace brindlemoor::app
