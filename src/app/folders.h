#pragma once

#include <filesystem>

namespace brindlemoor::app {

/// The folder named `data` beside the program. In a build folder that is a link to the project's.
std::filesystem::path shippedDataFolder();
/// `$XDG_DATA_HOME/brindlemoor`, or `~/.local/share/brindlemoor`.
std::filesystem::path defaultSaveFolder();

}  // namespace brindlemoor::app
