/*
 * Times two builds of the valley in one headless application, with no frame run. The first valley
 * is still in the scene while the second is built.
 */
#include "art/valley/valley.h"

#include "app/application.h"
#include "platform/scene/scene.h"
#include "playtest/benchmark.h"

namespace brindlemoor::playtest {
namespace {

void measureBuilding(Figures& figures) {
  app::Application application({});
  const auto build = [] { art::valley().build(scene::create("Valley")); };
  figures.report("first_build_ms", millisecondsPerCall(build));
  figures.report("next_build_ms", millisecondsPerCall(build));
}

const Benchmark benchmark("valley", measureBuilding);

}  // namespace
}  // namespace brindlemoor::playtest
