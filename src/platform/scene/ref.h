#pragma once

#include <concepts>
#include <memory>

namespace brindlemoor {

template <class T>
class Ref;

namespace scene {

/// The base of everything that a `Ref` can point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { expire(); }
  /// From now on every `Ref` to this reads as empty.
  void expire() { *alive = false; }
  bool expired() const { return !*alive; }

 private:
  template <class T>
  friend class brindlemoor::Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef();

}  // namespace scene

/// Points to an object or a component without owning it, and reads as empty once that has been destroyed.
/// Following an empty one throws, which ends the running hook with a logged error and nothing worse.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), alive(target ? target->alive : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) scene::throwEmptyRef();
    return *target;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace brindlemoor
