#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/component.h"

namespace brindlemoor {

/// Runs a callback, if it is set; an exception in it is logged and goes no further.
template <class Callback, class... Args>
void SafeInvoke(const Callback& callback, const Args&... args) {
  if (callback) scene::guarded(nullptr, [&] { callback(args...); });
}

/// An event of the ad driver. Unlike a `scene::Event`, any thread may subscribe to it and unsubscribe.
template <class... Args>
class AdEvent {
 public:
  using Call = std::function<void(const Args&...)>;
  using Handler = std::shared_ptr<const Call>;

  /// Appends a handler, and returns what `remove` knows it by.
  Handler add(Call call) { return add(std::make_shared<const Call>(std::move(call))); }
  Handler add(Handler handler) {
    const std::lock_guard lock(mutex);
    return handlers.emplace_back(std::move(handler));
  }
  /// Removes its last occurrence.
  void remove(const Handler& handler) {
    const std::lock_guard lock(mutex);
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }

  /// Calls the handlers in order; one that throws does not stop the others.
  void operator()(const Args&... args) const {
    for (const Handler& handler : snapshot()) SafeInvoke(*handler, args...);
  }

 private:
  std::vector<Handler> snapshot() const {
    const std::lock_guard lock(mutex);
    return handlers;
  }

  mutable std::mutex mutex;
  std::vector<Handler> handlers;
};

}  // namespace brindlemoor
