/*
 * Sets up an offscreen application and times frames in it, or in another one that has a display.
 * Update, drawing and the wait for the drawing to end are timed as one.
 */
#include "playtest/desktop/frame_measure.h"

#include "platform/device/desktop/window.h"
#include "platform/render/desktop/display.h"

namespace brindlemoor::playtest {
namespace {

/// Not timed: shaders are compiled and meshes uploaded in them.
constexpr int warmUpFrames = 10;

}  // namespace

app::Application::Setup drawingSetup() {
  return {.window = std::make_shared<device::Window>(device::Window::Options{.size = {1280, 720}, .offscreen = true})};
}

void measureFrames(Figures& figures, app::Application& application, int frames,
                   const std::function<void(float)>& beforeFrame) {
  render::Display& display = scene::service<render::Display>();
  std::vector<double> times;
  render::DrawStats busiest;
  // Warm-up frames have the numbers -10 to -1. They call beforeFrame too, so the camera is in
  // place when timing starts.
  for (int frame = -warmUpFrames; frame < frames; ++frame) {
    if (beforeFrame) beforeFrame(math::progress(float(frame), float(frames)));
    const double milliseconds = millisecondsPerCall([&] {
      application.frame(1 / 60.0f);
      // A display that draws every frame has drawn already, and a second draw would count twice.
      if (!display.drawsEveryFrame) display.draw();
      display.finish();
    });
    if (frame < 0) continue;
    times.push_back(milliseconds);
    // The two maxima may come from different frames.
    busiest.triangles = std::max(busiest.triangles, display.stats().triangles);
    busiest.drawCalls = std::max(busiest.drawCalls, display.stats().drawCalls);
  }
  std::ranges::sort(times);
  figures.report("frame_median_ms", times.at(times.size() / 2));
  // Of 300 sorted times this is number 297 from zero, the third slowest; of 90 it is the slowest.
  // With no frames, at() throws.
  figures.report("frame_p99_ms", times.at(times.size() * 99 / 100));
  figures.report("triangles", busiest.triangles);
  figures.report("draw_calls", busiest.drawCalls);
}

}  // namespace brindlemoor::playtest
