#pragma once

#include "art/cast/hide.h"

namespace brindlemoor::art {

struct Coat {
  const char* name;
  Color color;
  Markings markings;
};

/// The nine coats of the store, for the stallion's shape; mares and foals wear the same textures.
std::vector<Coat> horseCoats();
/// Of a goat, a sheep, a wolf or a bear.
Markings peltOf(Species species);

}  // namespace brindlemoor::art
