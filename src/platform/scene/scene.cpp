/*
 * Free functions that pass each request on to the current `World`, so that callers need no
 * reference to it; no state is kept here.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

namespace brindlemoor::scene {

Object& create(std::string name) { return World::current().createObject(std::move(name), nullptr); }

Object& instantiate(const Template& recipe, Object* parent) {
  return World::current().instantiate(recipe, parent, nullptr);
}

Object& instantiate(const Template& recipe, const Pose& pose, Object* parent) {
  return World::current().instantiate(recipe, parent, &pose);
}

void assemble(const std::function<void()>& build) { World::current().assemble(build); }

// This is the world's own list, not a copy: a loop over it must not change which objects are
// roots.
const std::vector<Object*>& roots() { return World::current().roots; }

std::uint64_t rearrangements() { return World::current().rearrangements; }

// The header's template supplies the type and a cast test for it, which lets the world count for
// any `T` without being a template itself.
std::uint64_t detail::rearrangementsOf(const std::type_info& type, bool (*matches)(const Component&)) {
  return World::current().rearrangementsOf(type, matches);
}

math::Random& random() { return World::current().random; }

// Drops the returned operation, so a caller who wants to watch progress or hold back activation
// has to use `loadAsync`.
void load(std::string_view name) { World::current().requestLoad(name, LoadMode::Single, 0); }

std::shared_ptr<LoadOperation> loadAsync(std::string_view name, LoadMode mode) {
  // One frame in between lets a loading screen draw its full bar before the scene is built.
  return World::current().requestLoad(name, mode, 1);
}

std::shared_ptr<LoadOperation> unloadAsync(std::string_view name) { return World::current().requestUnload(name); }

bool isLoaded(std::string_view name) { return World::current().isLoaded(name); }

const std::string& activeName() { return World::current().activeName(); }

bool hasUnstartedScene() { return World::current().hasUnstartedScene(); }

}  // namespace brindlemoor::scene
