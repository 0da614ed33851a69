#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace brindlemoor::math {

/// Random numbers that are the same on every machine for a given seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// In 0..1, both ends included.
  float value();
  /// Both ends included.
  float range(float low, float high) { return low + (high - low) * value(); }
  /// From `low` up to but not including `high`; `low` when there is nothing between them.
  int range(int low, int high);
  Vec3 insideUnitSphere();

  /// Any entry of a list that is not empty.
  const auto& pick(const auto& list) { return list[range(0, int(std::size(list)))]; }

 private:
  std::uint64_t next();

  std::uint64_t state;
};

}  // namespace brindlemoor::math
