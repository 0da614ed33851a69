/*
 * Measures what a frame costs when a value has been stored and flushed just before it, with a save
 * folder on disk, and reports the mean and the worst. The folder's name holds the process id, so
 * runs at the same time don't share one.
 */
#include <unistd.h>

#include "app/application.h"
#include "platform/store/save_folder.h"
#include "platform/store/store.h"
#include "playtest/benchmark.h"

namespace brindlemoor::playtest {
namespace {

void measureFramesThatSave(Figures& figures, const std::filesystem::path& folder) {
  constexpr int frames = 3000;
  app::Application application({.storage = std::make_shared<store::SaveFolder>(folder)});
  double total = 0, worst = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // The value differs in each frame. Only the frame after the flush is timed.
    store::set("coins", frame);
    store::flush();
    const double milliseconds = millisecondsPerCall([&] { application.frame(1 / 60.0f); });
    total += milliseconds;
    worst = std::max(worst, milliseconds);
  }
  figures.report("frame_ms", total / frames);
  figures.report("worst_frame_ms", worst);
}

const Benchmark benchmark("saving", [](Figures& figures) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("brindlemoor-bench-{}", getpid());
  // The application lives inside this call, so it is destroyed before the folder is deleted.
  measureFramesThatSave(figures, folder);
  std::filesystem::remove_all(folder);
});

}  // namespace
}  // namespace brindlemoor::playtest
