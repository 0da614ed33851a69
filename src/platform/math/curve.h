#pragma once

#include <vector>

namespace brindlemoor::math {

/// A value over time: cubic between its keys, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
  };

  /// From (0, 0) to (1, 1) in a straight line.
  static Curve linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
  /// From (0, 0) to (1, 1), flat at both ends.
  static Curve easeInOut() { return {{{0, 0}, {1, 1}}}; }

  /// 0 for a curve without keys.
  float evaluate(float time) const;

  std::vector<Key> keys;  ///< In order of time.
};

}  // namespace brindlemoor::math
