/*
 * Adds a class to an open-addressed table, growing it first if needed; the class must not be in it
 * yet, since the probing looks only for a free slot.
 */
#include "platform/scene/cast.h"

#include <bit>
#include <utility>

namespace brindlemoor::scene::detail {

void CastMemo::remember(const std::type_info& type, std::ptrdiff_t step) {
  if (2 * (used + 1) > slots.size()) {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 16 : 2 * slots.size()));
    // With 16 slots the shift is 60, which leaves the top 4 bits as an index of 0..15.
    shift = 64 - std::countr_zero(slots.size());
    used = 0;
    for (const Slot& each : old) {
      if (each.type) remember(*each.type, each.step);
    }
  }
  std::size_t i = slotOf(type);
  while (slots[i].type) i = (i + 1) & (slots.size() - 1);
  slots[i] = {&type, step};
  ++used;
}

}  // namespace brindlemoor::scene::detail
