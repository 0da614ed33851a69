#pragma once

#include "art/props/props.h"

// What the family's outings need.

namespace brindlemoor::art {

inline constexpr Vec3 hedgeSize{4, 0.7f, 0.6f};
inline constexpr float plankLength = 5;

enum class Track { Hooves, Paws, Boots };

/// One stride's prints, lying flat and leading along +z.
void addTrack(scene::Object& object, Track track);
/// A striped pole with a flag.
void addPennant(scene::Object& object);
/// A chequered banner on two poles, across x.
void addFinishArch(scene::Object& object, float width);
/// One apple, with its middle at the origin.
void addApple(scene::Object& object);

namespace family_props {
void picnic(MeshBuilder& mesh);
void appleBaskets(MeshBuilder& mesh);
void plank(MeshBuilder& mesh);
void hedge(MeshBuilder& mesh);
void driftwood(MeshBuilder& mesh);
}  // namespace family_props

}  // namespace brindlemoor::art
