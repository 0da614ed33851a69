#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "playtest/registry.h"

namespace brindlemoor::playtest {

/// Does a command's work and returns the program's exit code.
using Run = std::function<int()>;
/// A subcommand: describes itself and its options, and returns what to run if it is the one chosen.
using Command = Registered<Run(CLI::App&)>;

/// Shows at once, also through a pipe.
inline void printLine(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

}  // namespace brindlemoor::playtest
