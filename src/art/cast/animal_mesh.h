#pragma once

#include "art/cast/anatomy.h"
#include "art/cast/skin_builder.h"

namespace brindlemoor::art {

/// The material slots of a horse. Other animals have only the first.
enum Slot { CoatSlot, ManeSlot, TailSlot, SaddleSlot };

/// The pieces of a saddle's texture.
namespace saddlePatches {
inline constexpr Patch blanket{{0, 0}, {1, 0.625f}}, leather{{0, 0.625f}, {0.75f, 1}};
inline constexpr Patch strap{{0.875f, 0.72f}, {0.875f, 0.72f}}, metal{{0.875f, 0.91f}, {0.875f, 0.91f}};
}  // namespace saddlePatches

/// `detail` is 1 for a close-up and about 0.3 for far away.
render::Mesh animalMesh(Species species, Tack tack, float detail);

/// Mane, forelock and tail.
void addHorseHair(SkinBuilder& mesh, const Anatomy& horse, Species species);
void addTack(SkinBuilder& mesh, const Anatomy& horse, Tack tack);
/// Horns, wool, fangs and the like.
void addFeatures(SkinBuilder& mesh, const Anatomy& anatomy, Species species);

}  // namespace brindlemoor::art
