#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace brindlemoor::playtest {

struct RampageOptions {
  std::uint64_t seed = 1;
  float minutes = 10;
  /// If set, every run starts at the splash on the save in this folder. Otherwise each has a save of its own.
  std::filesystem::path saveFolder;
};

/// Lets the monkey loose on one run of the game after another: in any level, on a new save, or on a save full of odd
/// values. `report` is given each finding, with the seed that repeats it. Answers with how many there were.
int rampage(const RampageOptions& options, const std::function<void(const std::string&)>& report);

}  // namespace brindlemoor::playtest
