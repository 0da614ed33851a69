#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/math/math.h"

namespace brindlemoor::app {

/// What the command line asks for.
struct Options {
  std::filesystem::path saveFolder;
  std::filesystem::path dataFolder;
  glm::ivec2 windowSize{1280, 720};
  bool fullscreen = false;
  std::uint64_t seed = 0;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Nothing when it has only printed the help or the version. Throws a `UsageError` for a bad command line.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace brindlemoor::app
