#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace brindlemoor::scene {

/// Calls its handlers in the order they were added. A handler dies with its owner, and one that throws is logged
/// without stopping the others. Changes made while it is raised count from the next time.
template <class... Args>
class Event {
 public:
  /// A handler that `remove` can find again. Adding it twice calls it twice.
  template <class Owner, class Base>
  void add(Owner& owner, void (Base::*method)(Args...)) {
    append({owner, idOf(method), [&owner, method](Args... args) { (owner.*method)(args...); }});
  }
  void add(Component& owner, std::function<void(Args...)> call) { append({owner, {}, std::move(call)}); }

  /// Removes every registration of that method of that owner.
  template <class Base>
  void remove(const Component& owner, void (Base::*method)(Args...)) {
    std::erase_if(handlers, [&](const Handler& each) { return each.owner == &owner && each.method == idOf(method); });
  }
  void clear() { handlers.clear(); }
  bool empty() const {
    return std::none_of(handlers.begin(), handlers.end(), [](const Handler& each) { return bool(each.owner); });
  }

  void operator()(Args... args) const {
    for (const Handler& handler : std::vector<Handler>(handlers)) {
      if (handler.owner) guarded(handler.owner.get(), [&] { handler.call(args...); });
    }
  }

 private:
  using MethodId = std::array<unsigned char, sizeof(void (Component::*)())>;
  struct Handler {
    Ref<Component> owner;
    MethodId method;
    std::function<void(Args...)> call;
  };

  template <class Method>
  static MethodId idOf(Method method) {
    static_assert(sizeof method == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  void append(Handler handler) {
    std::erase_if(handlers, [](const Handler& each) { return !each.owner; });
    handlers.push_back(std::move(handler));
  }

  std::vector<Handler> handlers;
};

}  // namespace brindlemoor::scene
