#pragma once

#include "playtest/autoplayer/hands.h"

namespace brindlemoor::touch {
class LookArea;
}

namespace brindlemoor::playtest {

/// Pushes the joystick so that the player goes toward a yaw of the world, at a share of full pace.
void steer(const View& view, Hands& hands, float yaw, float pace = 1);

/// Gets the animal or the farmer somewhere: along the navigation mesh, sprinting on the long stretches, over or round
/// what a level has put in the way, and out of corners. For any skill that has to go places.
class Traveller {
 public:
  /// One turn's worth of going to a point, which may move. Answers whether the player is within `reach` of it.
  bool goTo(const View& view, Hands& hands, Vec3 destination, float reach = 0.8f);

 private:
  Vec3 nextCorner(const View& view, Vec3 destination);
  float passObstacle(const View& view, Hands& hands, float yaw, float stretch);
  std::optional<float> escapeYaw(const View& view, float yaw);
  void lookToward(const View& view, Hands& hands, float yaw);

  std::vector<Vec3> corners;  ///< Those still ahead, the next one last.
  Vec3 plannedFor;
  double nextPlan = 0;
  float side = 1;  ///< On which it passes what it cannot jump.

  Vec3 lastProgress;
  double lastProgressAt = 0, lastTurnAt = 0, escapeEndsAt = 0;
  int escapes = 0;
  Ref<touch::LookArea> lookArea;
};

}  // namespace brindlemoor::playtest
