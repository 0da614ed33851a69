#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace brindlemoor::scene {

/// The moments of a frame at which services work, in order.
enum class Phase {
  Input,       ///< Keys and pointers take their values for this frame.
  Clicks,      ///< The interface answers the pointers.
  Physics,     ///< Once for each step of 0.02 s, after `onPhysicsStep`.
  Bodies,      ///< After the physics steps, before `onFrame`: what physics moves is placed for this frame.
  Navigation,  ///< After `onFrame`, delayed calls and routines.
  Tweens,
  Timers,
  Animation,  ///< Before `onLateFrame`.
  Effects,    ///< After `onLateFrame`: particles, sound and layout catch up with the scene.
  Draw,
  Commit,  ///< After destruction and scene loads, and once more when the application ends.
};

/// Something of which a running application has one: the physics world, the saved game, a cache of meshes, or game
/// state that lasts across scenes. Services outlive every object, and end in the reverse order of their making.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  virtual void onPhase(Phase) {}
  /// The old scenes are gone, and the one that replaces them is about to be built.
  virtual void onSceneChange() {}
};

namespace detail {
std::size_t newServiceSlot();
Service* serviceIn(std::size_t slot);
void installService(std::size_t slot, std::unique_ptr<Service> service);

template <class T>
std::size_t serviceSlot() {
  static const std::size_t slot = newServiceSlot();
  return slot;
}
}  // namespace detail

/// Installs the application's `T`, which may be an `Actual` derived from it. Throws if there is one already.
template <class T, class Actual = T, class... Args>
Actual& provide(Args&&... args) {
  auto made = std::make_unique<Actual>(std::forward<Args>(args)...);
  Actual& installed = *made;
  detail::installService(detail::serviceSlot<T>(), std::move(made));
  return installed;
}

/// The application's `T`, or null when it has none yet.
template <class T>
T* findService() {
  return static_cast<T*>(detail::serviceIn(detail::serviceSlot<T>()));
}

/// The application's `T`. One that needs no arguments is made at its first use; any other must have been provided.
template <class T>
T& service() {
  if (T* found = findService<T>()) return *found;
  if constexpr (std::is_default_constructible_v<T>) {
    return provide<T>();
  } else {
    throw std::logic_error(std::string("the application has no ") + typeid(T).name());
  }
}

/// A static variable that lasts across scenes and goes back to its first value when a new application starts:
/// `static inline scene::RunState<int> BannerNo{0};`, then `*BannerNo`.
template <class T>
class RunState {
 public:
  explicit RunState(T first = {}) : first(std::move(first)) {}

  T& operator*() const {
    if (!detail::serviceIn(slot)) detail::installService(slot, std::make_unique<Holder>(first));
    return static_cast<Holder*>(detail::serviceIn(slot))->value;
  }
  T* operator->() const { return &**this; }

 private:
  struct Holder : Service {
    explicit Holder(T value) : value(std::move(value)) {}
    T value;
  };

  T first;
  std::size_t slot = detail::newServiceSlot();
};

}  // namespace brindlemoor::scene
