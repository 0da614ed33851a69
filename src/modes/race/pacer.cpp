/*
 * Sets the runner's speed in each frame from the gap between its timetable and its real progress.
 */
#include "modes/race/pacer.h"

#include "modes/race/ranking.h"
#include "platform/animal/ai.h"

namespace brindlemoor {
namespace {

constexpr float lookAheadSeconds = 1.5f;
constexpr float slowest = 4, fastest = 15;

}  // namespace

void Pacer::onFirstFrame() {
  runner = get<animal::WaypointRunner>();
  progress = get<RacerProgress>();
}

void Pacer::onFrame() {
  elapsed += time::delta();
  const float share = (elapsed + lookAheadSeconds) / dueAfter, left = std::max(1 - share, 0.0f);
  // With 1000 to run in 60 s and a dash of 0.1, at 28.5 s the share is 0.5 and 543.75 is due; from
  // 525 that asks for a speed of 12.5.
  const float due = distance * (share * (1 - dash) + dash * (1 - left * left * left * left));
  runner->speed = std::clamp((due - progress->distanceAlongTrack) / lookAheadSeconds, slowest, fastest);
}

}  // namespace brindlemoor
