/*
 * Reads the clock of the current `World`, so game time and real time belong to the running
 * application.
 */
#include "platform/scene/time.h"

#include "platform/scene/world.h"

namespace brindlemoor::time {
namespace {

scene::World::Clock& clock() { return scene::World::current().clock; }

}  // namespace

float delta() { return clock().delta; }
float realDelta() { return clock().realDelta; }
double now() { return clock().now; }
double realNow() { return clock().realNow; }
std::uint64_t frameCount() { return clock().frameCount; }
// A debt of 0.005 s with a step of 0.02 s gives 0.25.
float physicsBlend() { return math::clamp01(float(clock().physicsDebt / physicsStep)); }
float scale() { return clock().scale; }
// A negative scale becomes 0, so game time never runs backwards.
void setScale(float scale) { clock().scale = std::max(scale, 0.0f); }

}  // namespace brindlemoor::time
