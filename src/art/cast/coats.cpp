/*
 * Computes the colour of a horse's hide at any spot, for nine coats. Each coat is a `Colouring`
 * that `coat` wraps into a function around `colorAt`. That function paints in layers: body,
 * points, pattern, socks, then face or ears, with the shading of `relief` last. A later layer
 * covers an earlier one, so white socks and blazes lie over dapples and patches.
 */
#include "art/cast/coats.h"

namespace brindlemoor::art {
namespace {

using math::lerp;
using math::smoothStep;

constexpr Color snow = Color::hex(0xfaf6ee);

/// What most coats have in common.
struct Colouring {
  Color body;
  Color points;  ///< Of the lower legs and the tips of the ears.
  Color muzzle;
  float blaze = 0;  ///< The half-width of the white stripe down the face; negative for a star of that size.
  Vec4 socks{};     ///< How high the white goes on each leg.
  // Receives the colour so far and returns the new one; when empty, the coat stays plain.
  std::function<Color(const Spot&, Color)> pattern;
};

/// 1 on a line between two side-view points, fading out over `width`.
float stroke(const Spot& spot, Vec2 from, Vec2 to, float width) {
  const Vec2 point{spot.position.z, spot.position.y}, line = to - from;
  // The nearest place on the line, from 0 at `from` to 1 at `to`. The two points must differ, or
  // this divides by zero.
  const float t = math::clamp01(glm::dot(point - from, line) / glm::dot(line, line));
  // Strokes taper: the last factor is 0.35 at both ends and 0.35 + 2.6 * 0.25 = 1 in the middle.
  return smoothStep(width, 0, glm::distance(point, from + line * t)) * (0.35f + 2.6f * t * (1 - t));
}

/// Light and shade that model the muscles more finely than the mesh does.
float relief(const Spot& spot) {
  const float light = 0.95f + 0.07f * spot.outward.y;
  if (spot.part == Part::Head) return light - 0.1f * stroke(spot, {1.29f, 1.87f}, {1.22f, 1.68f}, 0.04f);
  // Fixed side-view places {z, y} on the stallion's body. They have to be moved if its shape
  // changes.
  const float hollows =
      stroke(spot, {0.3f, 1.36f}, {0.3f, 0.92f}, 0.09f) + stroke(spot, {-0.2f, 1.38f}, {-0.29f, 0.98f}, 0.1f) +
      stroke(spot, {0.74f, 1.3f}, {0.97f, 1.8f}, 0.055f) + 0.7f * stroke(spot, {0.47f, 1.56f}, {0.72f, 1.22f}, 0.06f) +
      0.7f * stroke(spot, {-0.71f, 1.32f}, {-0.62f, 0.86f}, 0.05f);
  const float swells =
      stroke(spot, {-0.56f, 1.44f}, {-0.44f, 1.1f}, 0.2f) + stroke(spot, {0.45f, 1.38f}, {0.58f, 1.0f}, 0.14f);
  return light - 0.11f * hollows + 0.07f * swells;
}

Color face(const Spot& spot, Color color, const Colouring& colouring) {
  const float across = std::abs(spot.position.x), front = smoothStep(0.25f, 0.2f, spot.fromTop);
  // `along` and `fromTop` have different scales, so both are weighted before the distance is
  // taken. Half a unit along from the eye counts as 0.055, which is still inside the shadow's edge
  // of 0.07.
  const float fromEye = glm::length(Vec2((spot.along - 2.5f) * 0.11f, (spot.fromTop - 0.148f) * 0.85f));
  color = lerp(color, color.shaded(0.68f), smoothStep(0.07f, 0.025f, fromEye));
  color = lerp(color, colouring.muzzle, smoothStep(5.0f, 6.4f, spot.along));

  const float star = std::max(0.0f, 1 - std::abs(spot.along - 2.45f) / 0.65f);
  const float stripe = smoothStep(1.6f, 2.4f, spot.along) * smoothStep(7.3f, 6.3f, spot.along) * (0.75f + 0.45f * star);
  // Half-width of the white at this height of the face. A blaze of 0.028 is 0.021 wide down the
  // nose and 0.0336 at the star. A blaze of -0.036 leaves only the star, 0.036 at 2.45 and gone
  // 0.65 to either side. Zero gives no white at all.
  const float white = colouring.blaze < 0 ? -colouring.blaze * star : colouring.blaze * stripe;
  color = lerp(color, snow, front * smoothStep(0, 0.005f, white - across));

  const Color hollow = colouring.muzzle.shaded(0.3f);
  // An ellipse, with 1 at its rim.
  const float fromNostril = glm::length(Vec2((spot.along - 6.4f) / 0.42f, (spot.fromTop - 0.125f) / 0.042f));
  color = lerp(color, hollow, smoothStep(1.15f, 0.75f, fromNostril));
  // The mouth line lies at 0.3 up to 5.2 along and drops to 0.335 by 5.9.
  const float lips = 0.335f - 0.035f * smoothStep(5.9f, 5.2f, spot.along);
  return lerp(color, hollow,
              smoothStep(0.011f, 0.003f, std::abs(spot.fromTop - lips)) * smoothStep(5.1f, 5.5f, spot.along));
}

Color colorAt(const Spot& spot, const Colouring& colouring) {
  Color color = colouring.body;
  if (spot.onLeg()) color = lerp(color, colouring.points, smoothStep(0.85f, 0.45f, spot.position.y));
  if (colouring.pattern) color = colouring.pattern(spot, color);
  // The limit skips the noise higher up the leg. It must stay above the tallest sock, now 0.45,
  // and its ragged edge.
  if (spot.onLeg() && spot.position.y < 0.6f) {
    // The leg's part number picks the component, so the four legs must be parts 0 to 3.
    const float edge = colouring.socks[int(spot.part)] + 0.05f * (noise(spot.position * 28.0f) - 0.5f);
    color = lerp(color, snow, smoothStep(0, 0.015f, edge - spot.position.y));
  }
  if (spot.part == Part::Head) color = face(spot, color, colouring);
  if (spot.part == Part::Ear) {
    color = lerp(color, colouring.points, smoothStep(2.6f, 3.8f, spot.along));
    color = lerp(color, colouring.muzzle.shaded(0.7f),
                 smoothStep(0.16f, 0.09f, spot.fromTop) * smoothStep(0.7f, 1.3f, spot.along));
  }
  return color.shaded(relief(spot));
}

Color dapples(const Spot& spot, Color color) {
  // Full strength above 1 m and behind z = 0.7, so the lower legs and the head get no dapples.
  const float strength = smoothStep(0.6f, 1.0f, spot.position.y) * smoothStep(1.15f, 0.7f, spot.position.z);
  const Color pale = Color::hex(0xe9ebef);
  color = lerp(color, pale, 0.75f * smoothStep(0.7f, 1.25f, spot.position.z));
  return lerp(color, pale, strength * smoothStep(0.66f, 0.3f, cellDistance(spot.position * 12.0f)));
}

Color patches(const Spot& spot, Color color) {
  const Vec3 point = spot.position;
  const float ragged = 0.22f * (noise(point * 5.5f) - 0.5f) + 0.06f * (noise(point * 17.0f) - 0.5f);
  const Vec2 side{point.z, point.y};
  // Positive inside either of two ovals or below 0.72 m, which makes the legs white. The weights
  // stretch the ovals: the first reaches 0.27 along the body but 0.27 / 0.5 = 0.54 up and down.
  // `ragged` then shifts the edge in and out.
  const float inside = std::max({0.27f - glm::length((side - Vec2(0.42f, 1.45f)) * Vec2(1, 0.5f)),
                                 0.24f - glm::length((side - Vec2(-0.4f, 1.3f)) * Vec2(1.1f, 0.55f)), 0.72f - point.y});
  return lerp(color, snow, smoothStep(0, 0.012f, inside + ragged));
}

Color leopardSpots(const Spot& spot, Color color) {
  // Spots shrink towards the head and vanish at z = 1.45, where the size is 0 and no distance is
  // smaller.
  const float size = (0.2f + 0.24f * noise(spot.position * 6.0f)) * smoothStep(1.45f, 0.5f, spot.position.z);
  return lerp(color, Color::hex(0x47302a), smoothStep(0, 0.05f, size - cellDistance(spot.position * 8.5f)));
}

Color roaning(const Spot& spot, Color color) {
  // The frost leaves the head and the lower legs in their dark colours.
  const float frost = smoothStep(0.5f, 1.0f, spot.position.y) * smoothStep(1.15f, 0.55f, spot.position.z);
  return lerp(color, Color::hex(0xa5b8d4), frost * (0.7f + 0.25f * noise(spot.position * 55.0f)));
}

Coat coat(const char* name, const Colouring& colouring) {
  // Captured by copy, because the arguments below are temporaries that are gone when the hide is
  // painted.
  return {name, colouring.body, [colouring](const Spot& spot) { return colorAt(spot, colouring); }};
}

}  // namespace

std::vector<Coat> horseCoats() {
  const auto hex = [](std::uint32_t rgb) { return Color::hex(rgb); };
  // Values follow the order of `Colouring`'s fields. Coats with a pattern but no socks pass an
  // empty {} to reach it.
  return {
      coat("Chestnut", {hex(0xbf6630), hex(0x9c4c24), hex(0x6a4438), 0.028f, {0.3f, 0.3f, 0.38f, 0.38f}}),
      coat("Bay", {hex(0x84401f), hex(0x251c1b), hex(0x35282a), -0.036f, {0, 0, 0.2f, 0.2f}}),
      coat("Midnight", {hex(0x34333d), hex(0x222129), hex(0x4a444c), -0.04f, {0.22f, 0, 0.26f, 0.26f}}),
      coat("Dapple Grey", {hex(0x9ba1ad), hex(0x585c68), hex(0x55525a), 0, {}, dapples}),
      coat("Palomino", {hex(0xeab659), hex(0xdba04a), hex(0x96705a), 0.034f, {0.4f, 0.4f, 0.45f, 0.45f}}),
      coat("Pinto", {hex(0x8e4a28), hex(0x8e4a28), hex(0xc09488), 0.044f, {}, patches}),
      coat("Appaloosa", {hex(0xf3ece0), hex(0x8a766a), hex(0x7d6660), 0, {}, leopardSpots}),
      coat("Blue Roan", {hex(0x3c465e), hex(0x232838), hex(0x363a4a), 0.016f, {}, roaning}),
      coat("Snow White", {hex(0xfffcf8), hex(0xefe6e2), hex(0xd9aeaa)}),
  };
}

}  // namespace brindlemoor::art
