#pragma once

#include <cstdint>
#include <filesystem>

#include "app/folders.h"
#include "platform/scene/world.h"

namespace brindlemoor::device {
class Window;
struct Simulation;
}  // namespace brindlemoor::device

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
    /// Stands in for the real machine's date, links and network. With none, one with the defaults does.
    std::shared_ptr<device::Simulation> machine;
    Vec2 screenSize{1280, 720};
    /// Loaded at the end of the first frame. With none, the world starts empty.
    std::string firstScene;
  };

  explicit Application(const Setup& setup);

  /// Runs one frame, `realSeconds` after the one before.
  void frame(float realSeconds);

  scene::World world;
};

}  // namespace brindlemoor::app
