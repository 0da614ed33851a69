/*
 * Passes what a component asks for on to the current world and its scheduler, and logs failures in
 * game code. Callbacks that may outlive their component go through a `Ref`, which tells whether it
 * is still there.
 */
#include "platform/scene/component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/scene/world.h"

namespace brindlemoor::scene {

void throwEmptyRef() { throw std::logic_error("followed a reference that is empty or destroyed"); }

void reportFailure(const Component* component, const std::exception& failure) {
  if (!component) return log::error("{}", failure.what());
  log::error("{} on '{}': {}", component->typeName(), component->object().name(), failure.what());
}

void Component::setEnabled(bool enabled) {
  // Setting the value it already has does not reach the world.
  if (std::exchange(switchedOn, enabled) != enabled) World::current().refresh({this});
}

void Component::destroy() { World::current().destroy(*this); }

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and then
  // the mangled name serves.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string name = full ? full.get() : mangled;
  // `a::b::Door` gives `Door`. Without a colon `npos + 1` wraps to 0, and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void Component::after(float seconds, std::function<void()> call) {
  World::current().scheduler.schedule(
      seconds, [self = Ref<Component>(this)] { return bool(self); }, action(std::move(call)));
}

RoutineHandle Component::startRoutine(Routine routine) {
  return World::current().scheduler.start(*this, std::move(routine));
}

void Component::stopAllRoutines() { World::current().scheduler.stopRoutinesOf(*this); }

Action Component::action(std::function<void()> call) { return {*this, std::move(call)}; }

void Action::operator()() const {
  // Called through a copy, since the call may replace this very action.
  if (*this) guarded(owner.get(), std::function<void()>(call));
}

}  // namespace brindlemoor::scene
