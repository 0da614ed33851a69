#pragma once

#include "art/venues/countryside.h"
#include "art/venues/line.h"

namespace brindlemoor::art {

/// A railed track that starts where its line does and has its finish where that ends.
struct Racecourse {
  static constexpr float halfWidth = 6.5f;
  static constexpr float runUp = 16, runOut = 55;  ///< Metres of track before the start and after the finish.

  Line line;
  Going going = Going::Turf;
  Season season = Season::Summer;
  std::vector<Clearing> reserved;  ///< For the stands.
};

/// The track with its rails, flags, arches and countryside, under an object at the origin.
void addRacecourse(scene::Object& parent, const Racecourse& course);

struct GateWings {
  scene::Objects left, right;
};
/// Stalls across the track for so many runners, whose shut wings lie in the object's plane z = 0.
GateWings addStartGates(scene::Object& object, int stalls);
/// How far to the right of the middle a stall is.
float stallAside(int stall, int stalls);

inline constexpr float hurdleHeight = 1.05f;
/// A brush fence from rail to rail.
void addHurdle(scene::Object& object);

inline constexpr Vec2 puddleSize{5.5f, 11};
void addPuddle(scene::Object& object);

}  // namespace brindlemoor::art
