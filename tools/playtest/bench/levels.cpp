/*
 * Measures headless play in two ways: how many game seconds pass in a second of real time, and how
 * much the heap grows as levels are loaded again and again. The first makes a new trial for each
 * level, while the second keeps one trial throughout.
 */
#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "playtest/benchmark.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

constexpr float freeMinutes = 3;

/// Over the play of every level, the autoplayer's thinking included.
void measureSpeed(Figures& figures) {
  double gameSeconds = 0, wallSeconds = 0, slowest = std::numeric_limits<double>::max();
  for (const LevelId level : existingLevels()) {
    Trial trial({});
    openLevel(trial, level);
    Result result{};
    // Opening the level is not in this time. A level of 120 game seconds played in half a second
    // has a speedup of 240.
    const double wall = millisecondsPerCall([&] { result = playOpenLevel(trial, freeMinutes); }) / 1000;
    gameSeconds += result.seconds;
    wallSeconds += wall;
    slowest = std::min(slowest, result.seconds / wall);
  }
  // A ratio of sums, so long levels weigh more than short ones.
  figures.report("headless_speedup", gameSeconds / wallSeconds);
  figures.report("slowest_speedup", slowest);
}

/// The same level at both counts, since they differ in size.
void measureGrowth(Figures& figures) {
  constexpr int firstCount = 10, lastCount = 200, framesEach = 30;
  const std::vector<LevelId> levels = existingLevels();
  Trial trial({});
  openLevel(trial, levels.front());
  double before = 0;
  for (int load = 2; load <= lastCount; ++load) {
    // Loads 10 and 200 take the first level. With 30 levels, load 31 would take levels[1].
    const LevelId level = levels[load == firstCount || load == lastCount ? 0 : load % levels.size()];
    PlayerData::select(level.mode, level.id);
    scene::load(scene_names::gameplay);
    for (int frame = 0; frame < framesEach; ++frame) trial.step();
    if (load == firstCount) before = heapMegabytes();
  }
  figures.report("growth_mb", heapMegabytes() - before);
}

const Benchmark speed("levels", measureSpeed);
const Benchmark growth("reloading", measureGrowth);

}  // namespace
}  // namespace brindlemoor::playtest
