#pragma once

#include "art/venues/countryside.h"
#include "art/venues/line.h"

namespace brindlemoor::art {

/// A fenced ring round a jump course, whose line is marked on the ground.
struct Arena {
  explicit Arena(Line course);

  /// Where its grandstands go, each facing the ring.
  std::vector<Pose> standPoses() const;

  Line line;
  Vec3 min, max;  ///< The corners of the ring.
  Going going = Going::Turf;
  Season season = Season::Summer;
};

/// The ring with its fence, flowers, flags and countryside, under an object at the origin.
void addArena(scene::Object& parent, const Arena& arena);

/// What is jumped between two wings.
enum class Obstacle {
  Upright,
  Flowers,  ///< Poles over a flower bed.
  Wall,     ///< A pole over a little brick wall.
  Oxer,     ///< Two uprights, one close behind the other.
  Water,    ///< Poles over a tray of water.
};

inline constexpr Vec3 barSize{5.6f, 0.16f, 0.16f};

/// Builds an obstacle that is jumped along the object's +z, with solid wings. Answers with its bars, the top one first:
/// children with a renderer each and no collider.
scene::Objects addObstacle(scene::Object& object, Obstacle kind, float height, int number);

/// A fat yellow arrow along +z.
void addCourseArrow(scene::Object& object);

}  // namespace brindlemoor::art
