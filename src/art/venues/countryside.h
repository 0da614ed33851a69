#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace brindlemoor::art {

/// What the horses run on.
enum class Going { Turf, Dirt };
enum class Season { Spring, Summer, Autumn };

/// A round patch of ground that stays level and unplanted.
struct Clearing {
  Vec3 centre;
  float radius = 0;
};

/// Lays meadows, woods and hills round a venue that stands on these clearings at height 0, with ground to run on.
void addCountryside(scene::Object& parent, std::vector<Clearing> clearings, Season season);

}  // namespace brindlemoor::art
