#pragma once

#include "app/application.h"
#include "playtest/benchmark.h"

namespace brindlemoor::playtest {

/// An application that draws every frame into an offscreen window of 1280 x 720.
app::Application::Setup drawingSetup();

/// Times whole frames of a running application that has a window, each drawn to its last pixel. Reports
/// frame_median_ms and frame_p99_ms, and the triangles and draw_calls of the busiest frame. `beforeFrame` may steer a
/// player or move a camera; it is given how much of the measurement is done, in 0..1.
void measureFrames(Figures& figures, app::Application& application, int frames = 300,
                   const std::function<void(float done)>& beforeFrame = {});

}  // namespace brindlemoor::playtest
