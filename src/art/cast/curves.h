#pragma once

#include "platform/math/math.h"

// The shapes in time that movements are made of.
namespace brindlemoor::art {

inline float wave(float cycles) { return std::sin(2 * math::pi * cycles); }

/// Rises from 0 to 1 between the first two times and falls back between the last two.
inline float swell(float time, float start, float full, float fading, float end) {
  return math::smoothStep(start, full, time) * math::smoothStep(end, fading, time);
}

}  // namespace brindlemoor::art
