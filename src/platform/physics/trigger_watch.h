#pragma once

// Inside physics only.

#include <vector>

#include "platform/physics/proxy.h"

namespace brindlemoor::physics {

class World;

/// Finds out at each physics step who is in which trigger, and tells both.
class TriggerWatch {
 public:
  void step(World& world, const std::vector<Proxy*>& movers);

 private:
  /// A collider that is switched off and on again gets a new serial, so it enters anew and never leaves.
  struct Party {
    Ref<Collider> collider;
    std::uint64_t serial = 0;
  };
  struct Overlap {
    Party trigger, visitor;

    bool operator<(const Overlap& other) const {
      return std::pair(trigger.serial, visitor.serial) < std::pair(other.trigger.serial, other.visitor.serial);
    }
  };

  void findOverlaps(World& world, Proxy& visitor);
  static bool isStillOn(const Party& party);
  static void deliver(scene::Contact contact, const Overlap& overlap);

  std::vector<Overlap> overlaps, earlier;  ///< Sorted.
};

}  // namespace brindlemoor::physics
