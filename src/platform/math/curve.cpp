/*
 * Finds the two keys around a time and blends their values and slopes with a cubic Hermite
 * polynomial.
 */
#include "platform/math/curve.h"

#include <algorithm>

namespace brindlemoor::math {

float Curve::evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so the span below is above zero even when keys share a time.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &a = *(next - 1), &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
  // Halfway along easeInOut() this gives 0.5, and a quarter of the way 0.15625.
  return rest * rest * ((1 + 2 * t) * a.value + t * span * a.slopeOut) +
         t * t * ((3 - 2 * t) * b.value - rest * span * b.slopeIn);
}

}  // namespace brindlemoor::math
