/*
 * Runs the registered benchmarks whose names start with a prefix, and all of them when it is
 * empty. A prefix that fits none is an error, so a typing mistake doesn't pass for a good run.
 */
#include "playtest/benchmark.h"
#include "playtest/commands/command.h"

namespace brindlemoor::playtest {
namespace {

int runBenchmarks(const std::string& only) {
  bool ranAny = false;
  for (const auto& [name, measure] : Benchmark::all()) {
    if (!name.starts_with(only)) continue;
    Figures figures(name);
    measure(figures);
    ranAny = true;
  }
  if (!ranAny) throw CLI::ValidationError("--only", "no benchmark's name starts with " + only);
  return 0;
}

const Command command("bench", [](CLI::App& line) -> Run {
  // Shared, since parsing writes to it after this function has returned.
  const auto only = std::make_shared<std::string>();
  line.description("Measures the game and prints name=value lines");
  line.add_option("--only", *only, "Only the benchmarks whose names start with this")->type_name("NAME");
  return [only] { return runBenchmarks(*only); };
});

}  // namespace
}  // namespace brindlemoor::playtest
