#pragma once

#include "scenes/gameplay/stage.h"

namespace brindlemoor::scenes {

enum class Turnout { Saddle, Wagon };

/// A horse and whoever drives it.
struct Racer {
  scene::Object& root;  ///< The horse itself, or the team of horse and wagon.
  scene::Object& horse;
  scene::Object& rider;
};

/// Number 0 is the player, whose horse wears the stable's choice; every other has colours of its own. The horse has
/// no legs yet, and its first child is an empty, hidden holder for a camera.
Racer addRacer(scene::Object& parent, const Pose& pose, Turnout turnout, int number);

/// Makes a racer's horse the player's, with these gaits in metres per second and a jump so many times the usual.
animal::Animal& giveToPlayer(const Racer& racer, float canter, float sprint, Vec2 leap = Vec2(1));

}  // namespace brindlemoor::scenes
