#pragma once

#include <optional>

#include "platform/math/math.h"

namespace brindlemoor::animation {

/// How a model moves, measured from its object whoever moves it. In the model's own space and size, lightly smoothed.
struct Motion {
  Vec3 velocity;
  float speed = 0;     ///< Over the ground.
  float pace = 0;      ///< The speed over the last quarter of a second or so, for choosing a gait.
  float turnRate = 0;  ///< Degrees a second, positive to the right.
  float cadence = 0;   ///< Strides a second.
  float phase = 0;     ///< How much of the current stride is done, in 0..1.
};

/// Keeps a `Motion` up to date from the poses it is shown. A leap that nothing could run is taken for a teleport.
class MotionMeter {
 public:
  void measure(Motion& motion, const Pose& pose, float size, float seconds);
  /// The next pose is a new start.
  void forget() { last.reset(); }

 private:
  struct Sample {
    Vec3 position;
    float yaw;
  };

  std::optional<Sample> last;
};

}  // namespace brindlemoor::animation
