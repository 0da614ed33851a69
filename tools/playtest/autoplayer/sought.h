#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor::playtest {

/// What a search of the whole scene for one type of component found. It looks again only when a component of that
/// type has come or gone, or an object has been switched on or off or moved in the hierarchy since, or when another
/// application runs; until then a search would find the same components in the same order.
template <class T>
class Sought {
 public:
  /// Every one on the active objects, in hierarchy order, as `scene::findAll` gives them.
  const std::vector<Ref<T>>& all() {
    const std::uint64_t among = scene::rearrangementsOf<T>(), frame = time::frameCount();
    if (!hasLooked || among != foundAmong || frame < foundAtFrame) {
      found = scene::findAll<T>();
      hasLooked = true;
      foundAmong = among;
    }
    foundAtFrame = frame;
    return found;
  }
  /// The first of them, or an empty `Ref`, as `scene::find` gives it.
  Ref<T> first() { return all().empty() ? Ref<T>() : all().front(); }

 private:
  std::vector<Ref<T>> found;
  bool hasLooked = false;
  std::uint64_t foundAmong = 0;
  std::uint64_t foundAtFrame = 0;  ///< Lower in a new application.
};

}  // namespace brindlemoor::playtest
