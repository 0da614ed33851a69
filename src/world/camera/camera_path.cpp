/*
 * Moves a camera along cubic Bezier segments, each timed by the curves of its first point.
 * `PlayPath` restarts a routine that advances a share of the current segment, and
 * `RefreshTransform` turns segment and share into a pose. A path that runs out reports to the
 * cutscene manager on its parent, if there is one; a call to `StopPath` reports nothing.
 */
#include "world/camera/camera_path.h"

#include "world/cutscene/cutscene_manager.h"

namespace brindlemoor {
namespace {

// `Custom` matches neither test, so a curve drawn by hand is kept.
void shape(math::Curve& curve, CPC_ECurveType type) {
  if (type == CPC_ECurveType::EaseInAndOut) curve = math::Curve::easeInOut();
  if (type == CPC_ECurveType::Linear) curve = math::Curve::linear();
}

// Handles are offsets, so each is added to its own point first. Halfway, at t = 0.5, the four
// control points weigh 1/8, 3/8, 3/8 and 1/8.
Vec3 bezier(const CPC_Point& from, const CPC_Point& to, float t) {
  const float rest = 1 - t;
  return rest * rest * (rest * from.position + 3 * t * (from.position + from.handlenext)) +
         t * t * (3 * rest * (to.position + to.handleprev) + t * to.position);
}

}  // namespace

void myPath::onFirstFrame() {
  if (!useMainCamera && !selectedCamera) log::error("No camera selected for following path, defaulting to main camera");
  if (useMainCamera || !selectedCamera) selectedCamera = render::Camera::main();
  if (lookAtTarget && !target) {
    lookAtTarget = false;
    log::error("No target selected to look at, defaulting to normal rotation");
  }
  for (CPC_Point& point : points) {
    shape(point.positionCurve, point.curveTypePosition);
    shape(point.rotationCurve, point.curveTypeRotation);
  }
  if (playOnAwake) PlayPath(playOnAwakeTime);
}

void myPath::PlayPath(float time) {
  StopPath();
  playing = true;
  // A time of zero or less becomes 1 ms. Four points played in 9 s give an open path three
  // segments of 3 s.
  UpdateTimeInSeconds(time > 0 ? time : 0.001f);
  startRoutine(followPath());
}

void myPath::StopPath() {
  playing = paused = false;
  stopAllRoutines();
}

void myPath::PausePath() {
  paused = true;
  playing = false;
}

void myPath::ResumePath() {
  if (std::exchange(paused, false)) playing = true;
}

scene::Routine myPath::followPath() {
  currentWaypointIndex = 0;
  while (points.size() > 1 && currentWaypointIndex < segmentCount()) {
    for (currentTimeInWaypoint = 0; currentTimeInWaypoint < 1;) {
      if (!paused) {
        // Without a segment time the whole segment passes in one frame.
        currentTimeInWaypoint += timePerSegment > 0 ? time::delta() / timePerSegment : 1;
        RefreshTransform();
      }
      co_await nextFrame();
    }
    ++currentWaypointIndex;
    // Wrapping the index keeps the loop running for good: three points give 0, 1, 2, 0. With
    // `Stop` the index reaches the count and the path ends.
    if (looped && afterLoop == CPC_EAfterLoop::Continue) currentWaypointIndex %= segmentCount();
  }
  if (const auto cutIn = object().parent() ? object().parent()->get<Cutscene_Manager>() : nullptr) cutIn->check();
  // This stops every routine of the component, the current one included, so it comes last.
  StopPath();
}

void myPath::RefreshTransform() {
  const CPC_Point& from = points.at(currentWaypointIndex);
  const CPC_Point& to = points[(currentWaypointIndex + 1) % points.size()];
  // The position's share is clamped to stay on the segment, while the rotation's curve may
  // overshoot.
  const Vec3 eye = bezier(from, to, math::clamp01(from.positionCurve.evaluate(currentTimeInWaypoint)));
  const float turned = from.rotationCurve.evaluate(currentTimeInWaypoint);
  selectedCamera->object().setPose({eye, lookAtTarget ? math::lookRotation(target->position() - eye)
                                                      : math::lerpUnclamped(from.rotation, to.rotation, turned)});
}

}  // namespace brindlemoor
