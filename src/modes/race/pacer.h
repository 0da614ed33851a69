#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace animal {
class WaypointRunner;
}
class RacerProgress;

/// Keeps an opponent to a timetable, whatever line it takes: it dashes from the gates, tires, and reaches the finish
/// when it is due.
class Pacer : public scene::Component {
 public:
  float distance = 0;  ///< Along the track, to the finish.
  float dueAfter = 1;  ///< Seconds from its first frame.
  float dash = 0.1f;   ///< The share of its mean speed that it has lost by the end.

 private:
  void onFirstFrame() override;
  void onFrame() override;

  Ref<animal::WaypointRunner> runner;
  Ref<RacerProgress> progress;
  float elapsed = 0;
};

}  // namespace brindlemoor
