/*
 * Offers each registered command as a subcommand, runs the one chosen and turns failures into exit
 * codes.
 */
#include <fmt/format.h>

#include "platform/data/data.h"
#include "playtest/commands/command.h"

int main(int argc, char** argv) {
  using namespace brindlemoor;
  CLI::App program("Plays, pictures and measures Brindlemoor.", "playtest");
  program.require_subcommand(1);
  std::map<std::string, playtest::Run> runs;
  // Declaring comes before parsing and yields the function to run afterwards.
  for (const auto& [name, declare] : playtest::Command::all()) runs[name] = declare(*program.add_subcommand(name));

  const auto fail = [](const std::exception& failure, int exitCode) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return exitCode;
  };
  try {
    program.parse(argc, argv);
    // Exactly one subcommand is required, so `front` has something to return.
    return runs.at(program.get_subcommands().front()->get_name())();
  } catch (const CLI::Success& request) {
    // `CLI::Success`, thrown for help, derives from `CLI::ParseError` and must be caught before
    // it.
    return program.exit(request);
  } catch (const CLI::ParseError& failure) {
    return fail(failure, 2);
  } catch (const data::Error& failure) {
    return fail(failure, 2);
  } catch (const std::exception& failure) {
    return fail(failure, 1);
  }
}
