#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brindlemoor::scene {

class Component;

namespace detail {

/// For one class that components are cast to: how far its part lies from the `Component` part in each class of
/// component met so far, or that it has none.
class CastMemo {
 public:
  static constexpr std::ptrdiff_t none = PTRDIFF_MIN;

  /// Null for a class not met yet.
  const std::ptrdiff_t* find(const std::type_info& type) const {
    if (slots.empty()) return nullptr;
    for (std::size_t i = slotOf(type);; i = (i + 1) & (slots.size() - 1)) {
      if (slots[i].type == &type) return &slots[i].step;
      if (!slots[i].type) return nullptr;
    }
  }
  void remember(const std::type_info& type, std::ptrdiff_t step);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t step = 0;
  };

  std::size_t slotOf(const std::type_info& type) const {
    constexpr std::uint64_t spread = 0x9e3779b97f4a7c15;  // Fibonacci hashing: nearby addresses land far apart
    return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(&type)) * spread) >> shift);
  }

  std::vector<Slot> slots;  ///< A power of two of them, never more than half full.
  int shift = 64;
  std::size_t used = 0;
};

template <class T>
CastMemo& castMemo() {
  thread_local CastMemo memo;
  return memo;
}

}  // namespace detail

/// `dynamic_cast<T*>` of a component, for the price of a table lookup once its class has been met: searches of the
/// scene ask it of every component that they pass. A component's class derives from `Component` once, never virtually,
/// so where its `T` part lies from its `Component` part depends on the class alone.
template <class T, class From>
requires std::is_base_of_v<Component, std::remove_const_t<From>>
auto componentCast(From* from) {
  constexpr bool isConst = std::is_const_v<From>;
  using To = std::conditional_t<isConst, const T, T>;
  using Bytes = std::conditional_t<isConst, const std::byte, std::byte>;
  if constexpr (std::is_base_of_v<std::remove_const_t<T>, std::remove_const_t<From>>) {
    return static_cast<To*>(from);
  } else {
    auto* component = static_cast<std::conditional_t<isConst, const Component, Component>*>(from);
    if (!component) return static_cast<To*>(nullptr);
    detail::CastMemo& memo = detail::castMemo<std::remove_const_t<T>>();
    const std::type_info& type = typeid(*component);
    if (const std::ptrdiff_t* step = memo.find(type)) {
      if (*step == detail::CastMemo::none) return static_cast<To*>(nullptr);
      return reinterpret_cast<To*>(reinterpret_cast<Bytes*>(component) + *step);
    }
    To* found = dynamic_cast<To*>(component);
    memo.remember(
        type, found ? reinterpret_cast<Bytes*>(found) - reinterpret_cast<Bytes*>(component) : detail::CastMemo::none);
    return found;
  }
}

}  // namespace brindlemoor::scene
