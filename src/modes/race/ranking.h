#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/text.h"

// Who is where in a race.

namespace brindlemoor {

/// The middle of the track, as points in running order.
class TrackSpline : public scene::Component {
 public:
  /// How far along the track its nearest point to `position` is.
  float GetDistanceAlongSpline(Vec3 position) const;
  /// Not a number when the two ends coincide.
  static Vec3 ProjectPointOnSegment(Vec3 a, Vec3 b, Vec3 point);

  scene::Objects points;
  std::vector<float> segmentLengths;

 private:
  /// Bounds of a run of neighbouring segments.
  struct Run {
    Vec3 min, max;
    float reach = 0;  ///< The largest size of a coordinate within them.
  };
  static constexpr std::size_t runLength = 8;

  void onCreate() override;
  /// Reads the points as they stand now, and bounds again the runs when a point has moved.
  void readPoints() const;

  mutable std::vector<Vec3> at;  ///< Of the points that the segments join, where they stood when last read.
  mutable std::vector<Run> runs;
  mutable std::vector<float> nearestBounds;  ///< Of each run, to the position asked about.
};

/// Makes its object a racer, and knows how far it has come.
class RacerProgress : public scene::Component {
 public:
  float distanceAlongTrack = 0;
  Ref<TrackSpline> spline;

 private:
  void onFirstFrame() override { spline = scene::find<TrackSpline>(); }
  void onFrame() override { distanceAlongTrack = spline->GetDistanceAlongSpline(object().position()); }
};

/// Ranks the racers that are active at its first frame.
class RaceManager : public scene::Component {
 public:
  /// The leader first.
  std::vector<Ref<RacerProgress>> GetSortedRacers() const;

  std::vector<Ref<RacerProgress>> racers;

 private:
  void onFirstFrame() override;
};

/// Shows the place of the racer that it is on or under; 0 for one that is not ranked.
class PositionDisplay : public scene::Component {
 public:
  Ref<ui::Text> text;
  Ref<scene::Object> cam;

 private:
  void onFirstFrame() override;
  void onLateFrame() override;

  Ref<RacerProgress> racer;
  Ref<RaceManager> raceManager;
};

}  // namespace brindlemoor
