#pragma once

#include <functional>

#include "art/cast/anatomy.h"
#include "art/cast/skin_builder.h"
#include "platform/render/texture.h"

namespace brindlemoor::art {

/// The pieces of an animal's texture. The legs come first, in the order of `Foot`.
enum class Part { LeftForeLeg, RightForeLeg, LeftHindLeg, RightHindLeg, Trunk, Head, Jaw, Tail, Ear };

/// A point of an animal's skin at rest.
struct Spot {
  Part part;
  Vec3 position;
  Vec3 outward;
  float along;    ///< In rings of its part.
  float fromTop;  ///< Round its part: 0 on the top or front line, 0.5 opposite.

  bool onLeg() const { return part < Part::Trunk; }
};

/// The colour of every point of a skin. Markings are shapes in space, so they run on across the joins of the parts.
using Markings = std::function<Color(const Spot&)>;

Patch patchOf(Part part);
/// A white corner of every hide, for what has a colour of its own: eyes, hooves, horns.
Paint plainPaint(Color color);
render::TexturePtr paintHide(Species species, int size, Markings markings);

/// Smooth, in 0..1, with about one hill to a unit.
float noise(Vec3 point);
/// The distance to the nearest of some scattered points, about one to a unit.
float cellDistance(Vec3 point);

}  // namespace brindlemoor::art
