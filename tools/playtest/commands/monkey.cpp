/*
 * Adds the command that plays at random for a time on the game's clock, prints its findings and
 * exits with 1 if there are any.
 */
#include "playtest/commands/command.h"
#include "playtest/monkey/rampage.h"

namespace brindlemoor::playtest {
namespace {

const Command command("monkey", [](CLI::App& line) -> Run {
  const auto options = std::make_shared<RampageOptions>();
  line.description("Plays at random, and reports errors, NaNs, players outside the land and lock-outs");
  line.add_option("--seed", options->seed, "Of the first run; each finding names the one that repeats it");
  line.add_option("--minutes", options->minutes, "On the game's clock")->check(CLI::PositiveNumber);
  line.add_option("--save-dir", options->saveFolder, "Play on the save in this folder, changing it")->type_name("DIR");
  return [options] {
    // printLine flushes each line, so what it has printed remains if the run is cut short.
    const int findings = rampage(*options, printLine);
    printLine(fmt::format("{} findings in {} minutes", findings, options->minutes));
    // Not the count itself, because an exit status keeps only eight bits and 256 findings would
    // read as 0.
    return findings > 0 ? 1 : 0;
  };
});

}  // namespace
}  // namespace brindlemoor::playtest
