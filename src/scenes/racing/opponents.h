#pragma once

#include "scenes/racing/course.h"
#include "scenes/racing/racers.h"

namespace brindlemoor::scenes {

/// Who runs in a race, and what is in their way.
struct Field {
  struct Puddle {
    float along, aside;
  };

  int stalls() const { return opponents + 1; }
  int playersStall() const { return stalls() / 2; }
  /// Where a racer waits for the gates to open.
  Pose startPose(int stall) const;
  /// Seconds from the start until the quickest opponent is at the finish.
  float winningTime() const { return line.length() / pace; }

  art::Line line;
  Turnout turnout = Turnout::Saddle;
  int opponents = 0;
  float pace = 0;  ///< Of the quickest, in metres per second.
  std::vector<float> hurdles;
  std::vector<Puddle> puddles;
};

struct Opponents {
  scene::Objects racers, placeLabels;  ///< All hidden.
};

/// The opponents, with doubles that stand in the stalls until they come on. Their labels face `camera`.
Opponents addOpponents(scene::Object& parent, const Field& field, scene::Object& player, scene::Object& camera);

}  // namespace brindlemoor::scenes
