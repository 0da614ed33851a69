/*
 * Adds the command that plays a whole journey and turns its outcome into text and an exit code:
 * "ok" and 0, or the mishap and 1.
 */
#include "playtest/journey.h"

#include "playtest/commands/command.h"

namespace brindlemoor::playtest {
namespace {

const Command command("journey", [](CLI::App& line) -> Run {
  // Parsing fills this in later, and the returned function keeps it alive.
  const auto options = std::make_shared<Trial::Options>();
  line.description("Plays a new save from the splash through every level, and checks what it earns and unlocks");
  line.add_option("--seed", options->seed, "Of the game's random numbers");
  line.add_flag("--no-ads", options->declinesAds, "As a player who has declined ads");
  return [options] {
    const std::optional<std::string> mishap = makeJourney(*options, printLine);
    printLine(mishap ? "failed: " + *mishap : "ok");
    return mishap ? 1 : 0;
  };
});

}  // namespace
}  // namespace brindlemoor::playtest
