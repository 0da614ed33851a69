/*
 * Turns the command line into `Options` in two stages: CLI11 gathers the texts, then the helpers
 * convert size and seed strictly and empty folders get their defaults. Bad input at either stage
 * leaves as a `UsageError`, while help and version end in an empty result.
 */
#include "app/options.h"

#include <charconv>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/folders.h"
#include "app/screen_size.h"

namespace brindlemoor::app {
namespace {

std::uint64_t seedFrom(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, problem] = std::from_chars(text.begin(), text.end(), seed);
  // Both checks are needed: `12x` parses but stops before the end, while a number too big for 64
  // bits is read to its end and shows only in `problem`.
  if (problem != std::errc() || end != text.end()) throw UsageError("--seed: expected a whole number, 0 or more");
  return seed;
}

glm::ivec2 windowSizeFrom(std::string_view text) {
  const std::optional<glm::ivec2> size = parseScreenSize(text);
  if (!size) throw UsageError(std::string("--window: ") + screenSizeHint);
  return *size;
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
  Options options;
  std::string saveFolder, dataFolder, windowSize = "1280x720", seed = std::to_string(std::random_device()());

  CLI::App line("Brindlemoor, a game of horses and a farm.", "brindlemoor");
  line.add_option("--save-dir", saveFolder, "Where the game is saved (~/.local/share/brindlemoor)")->type_name("DIR");
  line.add_option("--data-dir", dataFolder, "Where the settings and levels are (beside the program)")->type_name("DIR");
  line.add_option("--window", windowSize, "The window's size in pixels (1280x720)")->type_name("WxH");
  line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  line.add_option("--seed", seed, "Make the same random choices in every run")->type_name("N");
  line.set_version_flag("--version", "Brindlemoor " BRINDLEMOOR_VERSION);
  // `Success` is itself a `ParseError`, so its handler has to come first.
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    line.exit(request);
    return {};
  } catch (const CLI::ParseError& failure) {
    throw UsageError(failure.what());
  }

  options.windowSize = windowSizeFrom(windowSize);
  options.seed = seedFrom(seed);
  options.dataFolder = dataFolder.empty() ? shippedDataFolder() : std::filesystem::path(dataFolder);
  // `defaultSaveFolder` can throw, so it is called only when no folder was named.
  options.saveFolder = saveFolder.empty() ? defaultSaveFolder() : std::filesystem::path(saveFolder);
  return options;
}

}  // namespace brindlemoor::app
