#pragma once

#include <cstdint>

#include "platform/scene/world.h"

namespace brindlemoor::app {

/// One run of the game: a world with its services and its scenes, with or without a window.
class Application {
 public:
  struct Setup {
    std::uint64_t seed = 1;
  };

  explicit Application(const Setup& setup);

  /// Runs one frame, `realSeconds` after the one before.
  void frame(float realSeconds);

  scene::World world;
};

}  // namespace brindlemoor::app
