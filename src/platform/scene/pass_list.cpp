/*
 * Components that enlist wait in `arriving` until `prune` merges them into `listed`, so a hook
 * that enlists another component does not disturb the loop in `run`.
 */
#include "platform/scene/pass_list.h"

#include <algorithm>

namespace brindlemoor::scene {

void PassList::enlist(Component& component) {
  if (!(component.wantedPasses & bit) || (component.listedPasses & bit)) return;
  component.listedPasses |= bit;
  arriving.push_back(&component);
}

void PassList::run() {
  prune();
  for (Component* component : listed) {
    if (component->live) guarded(component, [&] { (component->*hook)(); });
  }
}

void PassList::prune() {
  if (!arriving.empty()) {
    const auto older = [](const Component* a, const Component* b) { return a->serial < b->serial; };
    std::sort(arriving.begin(), arriving.end(), older);
    const auto firstNew = listed.insert(listed.end(), arriving.begin(), arriving.end());
    // Both halves are already sorted by serial, so a merge is enough: 1, 4, 9 and 2, 6 become 1,
    // 2, 4, 6, 9.
    std::inplace_merge(listed.begin(), firstNew, listed.end(), older);
    arriving.clear();
  }
  std::erase_if(listed, [this](Component* component) {
    if (component->live && (component->wantedPasses & bit)) return false;
    // With the bit cleared, the component can enlist again later.
    component->listedPasses &= ~bit;
    return true;
  });
}

}  // namespace brindlemoor::scene
