#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "playtest/registry.h"

namespace brindlemoor::playtest {

/// Does a command's work and returns the program's exit code.
using Run = std::function<int()>;
/// A subcommand: describes itself and its options, and returns what to run if it is the one chosen.
using Command = Registered<Run(CLI::App&)>;

}  // namespace brindlemoor::playtest
