/*
 * Times the making of a headless application, its first frame on the splash and its teardown, as
 * it is destroyed inside the timed call.
 */
#include "app/application.h"
#include "flow/names.h"
#include "playtest/benchmark.h"

namespace brindlemoor::playtest {
namespace {

void measureStartup(Figures& figures) {
  figures.report("headless_ms", millisecondsPerCall([] {
                   app::Application application({.firstScene = scene_names::splash});
                   application.frame(1 / 60.0f);
                 }));
}

const Benchmark benchmark("startup", measureStartup);

}  // namespace
}  // namespace brindlemoor::playtest
