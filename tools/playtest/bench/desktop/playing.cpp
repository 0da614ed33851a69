#include <map>

#include "flow/level/game_manager.h"
#include "platform/device/desktop/window.h"
#include "platform/render/desktop/display.h"
#include "playtest/desktop/frame_measure.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

constexpr float freeMinutes = 3;
/// Drawing every frame of every level would take as long as playing the game.
constexpr int surveyEvery = 180;
constexpr std::size_t timedLevels = 4, timedFrames = 600;
constexpr int menuFrames = 200;
/// Long steps, so that the timed frames reach well into the level.
constexpr int timedFramesPerSecond = 15;

double drawnFrameMilliseconds(Trial& trial) {
  return millisecondsPerCall([&trial] {
    trial.step();
    scene::service<render::Display>().finish();
  });
}

/// Each from the request to the last pixel of the first frame.
void measureLoading(Figures& figures) {
  std::optional<Trial> trial;
  figures.report("first_frame_ms", millisecondsPerCall([&trial] {
                   app::Application::Setup setup = drawingSetup();
                   setup.firstScene = scene_names::splash;
                   trial.emplace(Trial::Options{}, setup);
                   trial->step();
                   drawnFrameMilliseconds(*trial);
                 }));

  const auto load = [&trial](const char* sceneName) {
    scene::load(sceneName);
    return drawnFrameMilliseconds(*trial) + drawnFrameMilliseconds(*trial);
  };
  figures.report("menu_load_ms", load(scene_names::mainMenu));
  figures.report("level_load_ms", load(scene_names::gameplay));
  figures.report("level_reload_ms", load(scene_names::gameplay));
}

/// Keeps the worst value of a figure, and the level that had it.
struct Worst {
  void consider(double candidate, LevelId where) {
    if (candidate <= value) return;
    value = candidate;
    level = where;
  }
  void report(Figures& figures) const {
    figures.report(name, value);
    figures.report(fmt::format("{}_level", name), level.name());
  }

  const char* name;
  double value = 0;
  LevelId level{};
};

double percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.at(values.size() * percent / 100);
}

/// Plays every level to its end, drawing a frame now and then. Gives the levels, the slowest to draw first.
std::vector<LevelId> surveyLevels(Figures& figures) {
  Worst triangles{"triangles"}, drawCalls{"draw_calls"};
  std::multimap<double, LevelId, std::greater<>> byMedian;
  app::Application::Setup setup = drawingSetup();
  setup.drawsEveryFrame = false;
  for (const LevelId level : existingLevels()) {
    Trial trial({}, setup);
    openLevel(trial, level);
    render::Display& display = scene::service<render::Display>();
    // The first drawing, with the shadows of all that stands still, is part of the loading.
    display.draw();
    std::vector<double> times;
    trial.afterFrame = [&, frame = 0]() mutable {
      if (++frame % surveyEvery != 0) return;
      times.push_back(millisecondsPerCall([&display] {
        display.draw();
        display.finish();
      }));
      triangles.consider(display.stats().triangles, level);
      drawCalls.consider(display.stats().drawCalls, level);
    };
    playOpenLevel(trial, freeMinutes);
    if (!times.empty()) byMedian.emplace(percentile(times, 50), level);
  }
  triangles.report(figures);
  drawCalls.report(figures);
  std::vector<LevelId> levels;
  for (const auto& [median, level] : byMedian) levels.push_back(level);
  return levels;
}

/// The time of every frame of a stretch of play, with sound, in a window on the X display if there is one.
std::vector<double> timeEveryFrame(LevelId level) {
  app::Application::Setup setup{
      .window = std::make_shared<device::Window>(device::Window::Options{
          .size = {1280, 720}, .offscreen = !std::getenv("DISPLAY"), .waitsForDisplay = false})};
  // The sounds are made, and their memory counted, on a machine with no sound card too.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setup.playsSound = true;
  Trial trial({.framesPerSecond = timedFramesPerSecond}, setup);
  // As a player comes: by the menu, which leaves the valley in memory and gives the sounds time to be made.
  scene::load(scene_names::mainMenu);
  for (int frame = 0; frame < menuFrames; ++frame) drawnFrameMilliseconds(trial);
  openLevel(trial, level);
  drawnFrameMilliseconds(trial);
  std::vector<double> times;
  while (times.size() < timedFrames && !shownOutcome()) {
    times.push_back(millisecondsPerCall([&trial] {
      trial.play();
      scene::service<render::Display>().finish();
    }));
  }
  return times;
}

/// Each figure is that of the level that does worst in it.
void measurePlaying(Figures& figures) {
  std::vector<LevelId> slowest = surveyLevels(figures);
  slowest.resize(std::min(slowest.size(), timedLevels));
  Worst median{"frame_median_ms"}, p99{"frame_p99_ms"}, peak{"peak_mb"};
  for (const LevelId level : slowest) {
    forgetPeakMemory();
    const std::vector<double> times = timeEveryFrame(level);
    median.consider(percentile(times, 50), level);
    p99.consider(percentile(times, 99), level);
    peak.consider(peakMegabytes(), level);
  }
  for (const Worst& worst : {median, p99, peak}) worst.report(figures);
}

const Benchmark loading("loading", measureLoading);
const Benchmark playing("playing", measurePlaying);

}  // namespace
}  // namespace brindlemoor::playtest
