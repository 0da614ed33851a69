#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brindlemoor::scene {

/// The components that one pass of the frame visits, in order of creation.
class PassList {
 public:
  PassList(Pass pass, void (Component::*hook)()) : bit(1 << int(pass)), hook(hook) {}

  /// Takes a live, started component in from the next run on, unless it is known to have no such hook.
  void enlist(Component& component);
  void run();
  /// Drops those that are no longer live or have no hook. Must happen before any of them is freed.
  void prune();

 private:
  int bit;
  void (Component::*hook)();
  std::vector<Component*> listed;
  std::vector<Component*> arriving;
};

}  // namespace brindlemoor::scene
