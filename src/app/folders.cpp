/*
 * Works out the folders used when the command line names none: the data beside the running
 * program, and the saves in the player's data home.
 */
#include "app/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace brindlemoor::app {
namespace {

std::filesystem::path pathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::filesystem::path shippedDataFolder() {
  std::error_code ignored;
  // An unreadable link yields an empty path, which leaves a plain `data`, relative to the working
  // folder.
  return std::filesystem::weakly_canonical(
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "data", ignored);
}

std::filesystem::path defaultSaveFolder() {
  // An unset or relative value falls through to `HOME`.
  if (const auto dataHome = pathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute())
    return dataHome / "brindlemoor";
  if (const auto home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/brindlemoor";
  throw std::runtime_error("there is no home folder to save the game in; name a folder with --save-dir");
}

}  // namespace brindlemoor::app
