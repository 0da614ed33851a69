#include "flow/level/game_manager.h"
#include "platform/render/desktop/display.h"
#include "playtest/desktop/frame_measure.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

constexpr float freeMinutes = 3;
/// Frames are drawn in bursts all through a level; drawing every one would take as long as playing the game.
constexpr int burstEvery = 120, burstLength = 4;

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

struct Drawing {
  std::vector<double> milliseconds;
  render::DrawStats busiest;

  double percentile(std::size_t percent) const { return milliseconds.at(milliseconds.size() * percent / 100); }
};

Drawing drawWhilePlaying(LevelId level, const app::Application::Setup& setup) {
  Trial trial({}, setup);
  openLevel(trial, level);
  render::Display& display = scene::service<render::Display>();
  Drawing drawing;
  int frame = 0;
  Stopwatch sinceLastFrame;
  trial.afterFrame = [&] {
    if (const int inBurst = frame++ % burstEvery; inBurst < burstLength) {
      display.draw();
      display.finish();
      // The first of a burst catches up on all that the frames before it would have made and uploaded.
      if (inBurst > 0) drawing.milliseconds.push_back(sinceLastFrame.milliseconds());
      drawing.busiest.triangles = std::max(drawing.busiest.triangles, display.stats().triangles);
      drawing.busiest.drawCalls = std::max(drawing.busiest.drawCalls, display.stats().drawCalls);
    }
    sinceLastFrame = {};
  };
  playOpenLevel(trial, freeMinutes);
  std::ranges::sort(drawing.milliseconds);
  return drawing;
}

/// Each figure is that of the level that does worst in it.
void measurePlaying(Figures& figures) {
  struct Worst {
    const char* name;
    double value = 0;
    LevelId level;
  };
  std::array<Worst, 4> worst{{{"frame_median_ms"}, {"frame_p99_ms"}, {"triangles"}, {"draw_calls"}}};
  app::Application::Setup setup = drawingSetup();
  setup.drawsEveryFrame = false;
  forgetPeakMemory();
  for (const LevelId level : existingLevels()) {
    const Drawing drawing = drawWhilePlaying(level, setup);
    const double values[] = {drawing.percentile(50), drawing.percentile(99), double(drawing.busiest.triangles),
                             double(drawing.busiest.drawCalls)};
    for (std::size_t i = 0; i < worst.size(); ++i) {
      if (values[i] > worst[i].value) worst[i] = {worst[i].name, values[i], level};
    }
  }
  for (const auto& [name, value, level] : worst) {
    figures.report(name, value);
    figures.report(fmt::format("{}_level", name), level.name());
  }
  figures.report("peak_mb", peakMegabytes());
}

const Benchmark loading("loading", measureLoading);
const Benchmark playing("playing", measurePlaying);

}  // namespace
}  // namespace brindlemoor::playtest
