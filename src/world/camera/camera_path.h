#pragma once

#include "platform/math/curve.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

enum class CPC_ECurveType { EaseInAndOut, Linear, Custom };
enum class CPC_EAfterLoop { Continue, Stop };

/// A point of a camera path. Its curves time the segment that starts here.
struct CPC_Point {
  Vec3 position;
  Quat rotation;
  Vec3 handleprev, handlenext;  ///< Bezier handles, relative to `position`.
  CPC_ECurveType curveTypeRotation = CPC_ECurveType::EaseInAndOut;
  CPC_ECurveType curveTypePosition = CPC_ECurveType::Linear;
  math::Curve rotationCurve, positionCurve;
  bool chained = true;  ///< A note for whoever edits it: the handles mirror each other.
};

/// How an editor would draw a path. The game never does.
struct CPC_Visual {
  Color pathColor = colors::green;
};

/// Flies a camera along a chain of Bezier segments, and tells the cut-in above it when the path ends.
class myPath : public scene::Component {
 public:
  /// Plays the whole path in `time` seconds, each segment taking an equal share.
  void PlayPath(float time);
  void StopPath();
  void PausePath();
  void ResumePath();
  bool IsPaused() const { return paused; }
  bool IsPlaying() const { return playing; }
  int GetCurrentWayPoint() const { return currentWaypointIndex; }
  void SetCurrentWayPoint(int index) { currentWaypointIndex = index; }
  float GetCurrentTimeInWaypoint() const { return currentTimeInWaypoint; }
  void SetCurrentTimeInWaypoint(float share) { currentTimeInWaypoint = share; }
  void UpdateTimeInSeconds(float seconds) { timePerSegment = seconds / float(std::max(segmentCount(), 1)); }
  /// Places the camera where the path stands now.
  void RefreshTransform();

  bool useMainCamera = true;
  Ref<render::Camera> selectedCamera;
  bool lookAtTarget = false;
  Ref<scene::Object> target;
  bool playOnAwake = false;
  float playOnAwakeTime = 10;
  std::vector<CPC_Point> points;
  bool looped = false;
  CPC_EAfterLoop afterLoop = CPC_EAfterLoop::Continue;
  CPC_Visual visual;
  bool alwaysShow = false;

 private:
  void onFirstFrame() override;
  scene::Routine followPath();
  int segmentCount() const { return int(points.size()) - (looped ? 0 : 1); }

  int currentWaypointIndex = 0;
  float currentTimeInWaypoint = 0;  ///< 0..1.
  float timePerSegment = 0;
  bool paused = false;
  bool playing = false;
};

}  // namespace brindlemoor
