/*
 * Looks up a racer's pair of colours by his number alone, so that his jacket and cart match
 * without either being told of the other.
 */
#pragma once

#include <array>

#include "art/cast/people.h"
#include "art/palette.h"

namespace brindlemoor::art {

/// A racer's colours, for his jacket and his cart.
struct Silks {
  Color main, trim;
};

inline Silks silksOf(int racer) {
  using namespace palette;
  constexpr std::array<Silks, silkCount> all{{{red, white},
                                              {blue, yellow},
                                              {green, white},
                                              {yellow, ink},
                                              {purple, gold},
                                              {orange, deepWater},
                                              {pink, white},
                                              {water, barnRed}}};
  // The remainder keeps the index inside the table: a number equal to its size gets red and white
  // again.
  return all[std::size_t(racer) % all.size()];
}

}  // namespace brindlemoor::art
