/*
 * Maps linear progress to eased progress, with the ends pinned to exactly 0 and 1 before a curve
 * is computed.
 */
#include "platform/tween/ease.h"

#include "platform/math/math.h"

namespace brindlemoor::tween {
namespace {

float inBack(float t) {
  constexpr float overshoot = 1.70158f;
  return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutSine: return std::sin(t * math::pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * math::pi)) / 2;
    case Ease::InBack: return inBack(t);
    // Mirrors the ease in: at 0.5 `inBack` gives about -0.09, so this gives about 1.09.
    case Ease::OutBack: return 1 - inBack(left);
  }
  // Reached only by a value outside the enumeration.
  return t;
}

}  // namespace brindlemoor::tween
