#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace brindlemoor::scene {

class Action;
class Object;

/// The passes of a frame that go over components.
enum class Pass : std::uint8_t { PhysicsStep, Frame, LateFrame };

/// One behaviour of an object. Override the hooks it needs; the others cost nothing.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  /// The object it sits on. Not known yet inside a constructor.
  Object& object() const { return *owner; }
  /// The first component of that type on the same object, or an empty `Ref`.
  template <class T>
  Ref<T> get() const;

  bool enabled() const { return switchedOn; }
  void setEnabled(bool enabled);
  /// Between its `onEnable` and its `onDisable`: enabled, on an object that is active in the hierarchy.
  bool isLive() const { return live; }
  /// Removes this component alone, at the end of the frame.
  void destroy();
  /// Its class without namespaces, for messages.
  std::string typeName() const;

  /// Makes a call after some game time, even if the component is disabled or inactive by then.
  void after(float seconds, std::function<void()> call);
  template <class T>
  void after(float seconds, void (T::*method)()) {
    after(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
  }

  /// Runs a routine at once up to its first wait. It stops when the object is deactivated or destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

  /// A callback to hand to someone else, which does nothing once this component is gone.
  Action action(std::function<void()> call);
  template <class T>
  Action action(void (T::*method)());

 protected:
  /// Each wait lasts at least until the next frame; `endOfFrame` and `physicsStep` until the next of their kind.
  static Wait seconds(float duration) { return {Wait::Kind::GameTime, duration}; }
  static Wait realSeconds(float duration) { return {Wait::Kind::RealTime, duration}; }
  static Wait nextFrame() { return {Wait::Kind::GameTime}; }
  static Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
  static Wait physicsStep() { return {Wait::Kind::PhysicsStep}; }

 private:
  friend class Object;
  friend class PassList;
  friend class Scheduler;
  friend class World;

  /// Once, when its object is first active, even if the component is disabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, while enabled, before its first `onFrame` and before any trigger reaches it.
  virtual void onFirstFrame() {}
  virtual void onPhysicsStep() { leave(Pass::PhysicsStep); }
  virtual void onFrame() { leave(Pass::Frame); }
  /// After the animator on the same object has posed its skeleton, and before it solves the limbs.
  virtual void onAnimatorIk() {}
  virtual void onLateFrame() { leave(Pass::LateFrame); }
  virtual void onTriggerEnter(Object&) {}
  virtual void onTriggerStay(Object&) {}
  virtual void onTriggerExit(Object&) {}
  /// Answers whether it knows the message.
  virtual bool onMessage(std::string_view) { return false; }
  /// The object's world transform has changed since it was last read. Only take note: this runs inside the setter.
  virtual void onMoved() {}
  virtual void onDisable() {}
  /// At the end of the frame in which it was destroyed, if it was created.
  virtual void onDestroy() {}

  /// A pass that reaches a hook which nobody overrides learns here not to come again.
  void leave(Pass pass) { wantedPasses &= ~(1 << int(pass)); }

  Object* owner = nullptr;
  std::uint64_t serial = 0;  ///< Order of creation.
  std::uint8_t wantedPasses = 0xff;
  std::uint8_t listedPasses = 0;
  bool switchedOn = true;
  bool underConstruction = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool ending = false;
  bool hasRoutines = false;
};

/// A callback that dies with the component it belongs to. An exception in it is logged and goes no further.
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(Component& owner, std::function<void()> call) : owner(owner), call(std::move(call)) {}

  /// Set, and its owner still there.
  explicit operator bool() const { return owner && call; }
  /// Set, but its owner is gone.
  bool isOrphaned() const { return !owner && call; }
  void operator()() const;

 private:
  Ref<Component> owner;
  std::function<void()> call;
};

template <class T>
Action Component::action(void (T::*method)()) {
  return action([this, method] { (static_cast<T*>(this)->*method)(); });
}

/// Logs an exception with the component in whose code it was thrown, if that is known.
void reportFailure(const Component* component, const std::exception& failure);

/// Runs game code so that an exception in it is logged and the frame goes on.
template <class Call>
void guarded(const Component* component, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    reportFailure(component, failure);
  }
}

}  // namespace brindlemoor::scene
