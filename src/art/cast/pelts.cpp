/*
 * Works out the colour of an animal's coat at one spot from its body part, its position and its
 * place on that part. Each species has a function that mixes base colours by soft masks from 0 to
 * 1, with shared masks for the ears, the mouth and the nose laid over the result. Where
 * `smoothStep` is given its larger edge first, the mask falls as the value grows.
 */
#include "art/cast/coats.h"

namespace brindlemoor::art {
namespace {

using math::lerp;
using math::smoothStep;

constexpr Color innerEar = Color::hex(0xe0a096), mouth = Color::hex(0xb04a52);

/// Streaks that run along the body, in -0.5..0.5.
float fur(const Spot& spot) { return noise(spot.position * Vec3(42, 34, 11)) - 0.5f; }

// Full within 0.1 of the top between 1.2 and 3.1 along the ear, fading to 0 at 0.17, 0.6 and 3.7.
// At 0.135 from the top, halfway along, it is 0.5.
float earHollow(const Spot& spot) {
  if (spot.part != Part::Ear) return 0;
  return smoothStep(0.17f, 0.1f, spot.fromTop) * smoothStep(0.6f, 1.2f, spot.along) *
         smoothStep(3.7f, 3.1f, spot.along);
}

float insideMouth(const Spot& spot) {
  return spot.part == Part::Jaw ? smoothStep(0.17f, 0.12f, spot.fromTop) * smoothStep(2.6f, 2.2f, spot.along) : 0;
}

/// The soft nose and the lips of a goat or a sheep.
Color withNose(const Spot& spot, Color color, Color nose) {
  if (spot.part != Part::Head) return color;
  const float lips = smoothStep(0.016f, 0.005f, std::abs(spot.fromTop - 0.32f)) * smoothStep(3.7f, 4.1f, spot.along);
  color = lerp(color, nose.shaded(0.45f), lips);
  return lerp(color, nose, smoothStep(4.9f, 5.1f, spot.along) * smoothStep(0.2f, 0.14f, spot.fromTop));
}

Color goat(const Spot& spot) {
  const Color cream = Color::hex(0xf6efe0), tan = Color::hex(0xb07a48);
  const Vec3 point = spot.position;
  // The patch is centred at z -0.14, y 0.72 and its distance leaves out x, so it falls on both
  // flanks. Noise shifts its radius of 0.19 to make the edge uneven.
  float brown = smoothStep(
      0, 0.02f, 0.19f - glm::length(Vec2(point.z + 0.14f, point.y - 0.72f)) + 0.16f * (noise(point * 9.0f) - 0.4f));
  // The max keeps the patch where it reaches on to a leg; ear and head replace it instead.
  if (spot.onLeg()) brown = std::max(brown, smoothStep(0.26f, 0.16f, point.y));
  if (spot.part == Part::Ear) brown = 1;
  if (spot.part == Part::Head) {
    brown = smoothStep(0.05f, 0.07f, spot.fromTop) * smoothStep(0.3f, 0.24f, spot.fromTop) *
            smoothStep(4.2f, 3.4f, spot.along);
  }
  const Color color = lerp(lerp(cream, tan, brown).shaded(0.97f + 0.09f * fur(spot)), innerEar, earHollow(spot));
  return withNose(spot, color, Color::hex(0xc98a84));
}

Color sheep(const Spot& spot) {
  const bool woolly = spot.part == Part::Trunk || spot.part == Part::Tail || (spot.onLeg() && spot.position.y > 0.4f);
  const Color color = woolly ? Color::hex(0xeee4d0) : Color::hex(0x54463f);
  return withNose(spot, lerp(color, innerEar, earHollow(spot)), Color::hex(0xd09a94));
}

Color wolf(const Spot& spot) {
  const Color grey = Color::hex(0x8a8f9a), dark = Color::hex(0x464a56), pale = Color::hex(0xe6e2da);
  const float ragged = fur(spot);
  // These two values suit the trunk, and the cases below replace them part by part.
  float paleness = smoothStep(0.3f, 0.38f, spot.fromTop + 0.09f * ragged);
  float darkness = smoothStep(0.2f, 0.11f, spot.fromTop + 0.12f * ragged);
  if (spot.onLeg()) paleness = smoothStep(0.42f, 0.15f, spot.position.y + 0.1f * ragged), darkness = 0;
  if (spot.part == Part::Head) {
    // The pale edge climbs from 0.23 to 0.1 from the top between 2.6 and 4.4 along the head, so
    // the muzzle is paler than the brow.
    paleness =
        smoothStep(0, 0.04f, spot.fromTop + 0.03f * ragged - lerp(0.23f, 0.1f, smoothStep(2.6f, 4.4f, spot.along)));
    darkness = smoothStep(0.09f, 0.02f, spot.fromTop);
  }
  if (spot.part == Part::Jaw) paleness = 1;
  if (spot.part == Part::Ear) paleness = earHollow(spot), darkness = 0.7f;
  if (spot.part == Part::Tail) paleness = smoothStep(2.9f, 3.3f, spot.along + ragged), darkness = 0.5f;
  // Pale covers dark where both are full. The mouth goes on after the shading, so the fur does not
  // streak it.
  return lerp(lerp(lerp(grey, dark, darkness), pale, paleness).shaded(1 + 0.14f * ragged), mouth, insideMouth(spot));
}

Color bear(const Spot& spot) {
  const Color tan = Color::hex(0xd0a474);
  Color color = lerp(Color::hex(0x52321e), Color::hex(0x8a5630), smoothStep(0.15f, 1.25f, spot.position.y));
  color = color.shaded(1 + 0.18f * fur(spot));
  if (spot.part == Part::Head) color = lerp(color, tan, smoothStep(3.5f, 4.2f, spot.along));
  // The jaw has limits of its own, much lower than the head's, for the same tan muzzle.
  if (spot.part == Part::Jaw) color = lerp(color, tan, smoothStep(0.3f, 1.1f, spot.along));
  return lerp(lerp(color, tan, 0.8f * earHollow(spot)), mouth, insideMouth(spot));
}

}  // namespace

Markings peltOf(Species species) {
  switch (species) {
    case Species::Goat: return goat;
    case Species::Sheep: return sheep;
    case Species::Wolf: return wolf;
    // A species without a case of its own wears the bear's coat.
    default: return bear;
  }
}

}  // namespace brindlemoor::art
