#pragma once

// Everything that a component needs from the scene runtime.

#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/service.h"
#include "platform/scene/time.h"

namespace brindlemoor::scene {

/// A new, empty, active root object of the current scene.
Object& create(std::string name);
/// Builds an object from a template, under a parent or as a root, and then runs its hooks.
Object& instantiate(const Template& recipe, Object* parent = nullptr);
/// The same, standing at a pose of the world.
Object& instantiate(const Template& recipe, const Pose& pose, Object* parent = nullptr);
/// Runs `build`, holding back the hooks of every component it adds until it has finished.
void assemble(const std::function<void()>& build);

/// The objects that have no parent, in order of creation.
const std::vector<Object*>& roots();
/// Goes up whenever a component is added or ends, or an object is switched on or off or moves under another parent or
/// among its siblings: what `findAll` finds, and in which order, stays the same while it does not.
std::uint64_t rearrangements();

namespace detail {
std::uint64_t rearrangementsOf(const std::type_info& type, bool (*matches)(const Component&));
}
/// The same, but counting only the components that can be cast to `T` as they come and go: what `findAll<T>` finds
/// stays the same while it does not go up, however many other components come and go.
template <class T>
std::uint64_t rearrangementsOf() {
  return detail::rearrangementsOf(
      typeid(T), [](const Component& component) { return componentCast<const T>(&component) != nullptr; });
}

/// Every component of that type on the active objects, in hierarchy order.
template <class T>
std::vector<Ref<T>> findAll() {
  std::vector<Ref<T>> all;
  for (const Object* root : roots()) {
    if (!root->activeSelf()) continue;
    for (Ref<T>& found : root->getAllInChildren<T>(Search::ActiveOnly)) all.push_back(std::move(found));
  }
  return all;
}

/// The first component of that type on an active object, or an empty `Ref`.
template <class T>
Ref<T> find() {
  for (const Object* root : roots()) {
    if (!root->activeSelf()) continue;
    if (Ref<T> found = root->getInChildren<T>(Search::ActiveOnly)) return found;
  }
  return {};
}

/// The application's seeded random numbers. What is only for the eye uses a `math::Random` of its own.
math::Random& random();

/// A scene load or unload that is under way.
struct LoadOperation {
  float progress = 0;           ///< Stays at 0.9 until the scene switches, then 1.
  bool allowActivation = true;  ///< While false, the load creates nothing and holds up no other load.
  bool done = false;
};
enum class LoadMode { Single, Additive };

/// Replaces the current scene at the end of this frame. Names match without regard to case; an unknown one is logged.
void load(std::string_view name);
/// The same over a few frames. Null for an unknown name.
std::shared_ptr<LoadOperation> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Destroys a loaded scene's objects at the end of this frame. Null when it is not loaded.
std::shared_ptr<LoadOperation> unloadAsync(std::string_view name);
bool isLoaded(std::string_view name);
/// The name under which the current scene was registered; empty before the first load.
const std::string& activeName();
/// Whether a scene has been loaded since the last frame began. None of its start-up has run yet, so it is not fit to
/// be seen: a frame drawn now, under a card of the adverts or consent, shows neither it nor its interface.
bool hasUnstartedScene();

}  // namespace brindlemoor::scene
