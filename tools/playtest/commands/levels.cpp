/*
 * Plays the chosen levels one by one, each in a Trial of its own, prints how each went and returns
 * 1 if one went badly. The level names and the window size are checked before the first level
 * starts, and one window serves all the trials. A headless build has no window or picture options,
 * so its window pointer stays empty.
 */
#include "app/screen_size.h"
#include "playtest/commands/command.h"
#include "playtest/level_play.h"
#include "scenes/levels/catalogue.h"

#ifndef BRINDLEMOOR_HEADLESS
#include "platform/device/desktop/window.h"
#include "playtest/desktop/photographer.h"
#endif

namespace brindlemoor::playtest {
namespace {

// The values here hold for options that aren't given. In a headless build shots stays empty and
// inWindow false.
struct Options {
  std::vector<std::string> words;
  Trial::Options trial;
  float freeMinutes = 25;
  bool idle = false;
  std::string shots;
  std::string size = "1280x720";
  bool inWindow = false;
};

// Keeps the order of the words and drops no repeats, so "family:3 family:3" plays that level
// twice.
std::vector<LevelId> chosenLevels(const std::vector<std::string>& words) {
  if (words.empty()) return existingLevels();
  std::vector<LevelId> levels;
  for (const std::string& word : words) {
    const auto named = levelsNamed(word);
    if (!named) throw CLI::ValidationError(word, "expected family, farm, race or free, or a level such as family:3");
    levels.insert(levels.end(), named->begin(), named->end());
  }
  return levels;
}

std::shared_ptr<device::Window> windowFor([[maybe_unused]] const Options& options) {
#ifndef BRINDLEMOOR_HEADLESS
  // The size is parsed only when something is to be drawn.
  if (options.inWindow || !options.shots.empty()) {
    const std::optional<glm::ivec2> size = app::parseScreenSize(options.size);
    if (!size) throw CLI::ValidationError("--size", app::screenSizeHint);
    // With both --shots and --window, the pictures come from the visible window.
    return std::make_shared<device::Window>(
        device::Window::Options{.size = *size, .offscreen = !options.inWindow, .waitsForDisplay = false});
  }
#endif
  return {};
}

bool playAndReport(const Options& options, LevelId level, const std::shared_ptr<device::Window>& window) {
  Trial trial(options.trial, {.window = window, .drawsEveryFrame = options.inWindow});
#ifndef BRINDLEMOOR_HEADLESS
  // Declared after the trial and so destroyed before it, as it holds a reference to the trial.
  std::optional<Photographer> photographer;
  if (!options.shots.empty()) {
    // The prefix has the id in two digits, so level 3 ends in "03" and files sort in order. It
    // also tells the photographer which old pictures are its own to delete.
    photographer.emplace(trial, options.shots, fmt::format("{}{:02}", scenes::modeInfos[level.mode].folder, level.id));
  }
#endif
  const Result result = playLevel(trial, level, options.idle, options.freeMinutes);
  printLine(fmt::format("{} {}", level.name(), result.text()));
  if (const std::string worst = result.measures.worst(); !worst.empty()) printLine("  inside: " + worst);
#ifndef BRINDLEMOOR_HEADLESS
  // Plays the trial on for a moment, so it comes after the result has been taken and while the
  // trial still lives.
  if (photographer) printLine("  " + photographer->finish());
#endif
  return result.isGood();
}

int playLevels(const Options& options) {
  const std::vector<LevelId> levels = chosenLevels(options.words);
  const std::shared_ptr<device::Window> window = windowFor(options);
  bool allGood = true;
  // Unlike &&, this &= still plays the remaining levels once one has failed.
  for (const LevelId level : levels) allGood &= playAndReport(options, level, window);
  return allGood ? 0 : 1;
}

const Command command("levels", [](CLI::App& line) -> Run {
  const auto options = std::make_shared<Options>();
  line.description("Plays levels, each on a new save, and prints how each went");
  // Set for each run, as no option turns it on or off.
  options->trial.checksHudLayout = true;
  line.add_option("LEVELS", options->words, "family, farm, race or free, or one level as in family:3; else all");
  line.add_option("--seed", options->trial.seed, "Of the game's random numbers");
  line.add_option("--fps", options->trial.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
  line.add_option("--minutes", options->freeMinutes, "How long to survive in Free mode")->check(CLI::PositiveNumber);
  line.add_flag("--idle", options->idle, "Start each level and then leave the controls alone");
  line.add_flag("--no-ads", options->trial.declinesAds, "As a player who has declined ads");
#ifndef BRINDLEMOOR_HEADLESS
  line.add_option("--shots", options->shots, "Save pictures of each level in this folder")->type_name("DIR");
  line.add_flag("--window", options->inWindow, "Play in a window, as fast as it draws");
  line.add_option("--size", options->size, "Of the window or the pictures, in pixels")->type_name("WxH");
#endif
  return [options] { return playLevels(*options); };
});

}  // namespace
}  // namespace brindlemoor::playtest
