#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/adverts/adverts.h"
#include "platform/scene/component.h"

namespace brindlemoor {

namespace scene {
class World;
}

/// All of the ad driver that a provider's thread may touch: the way to the main thread, and the log.
/// Notifications share it, so it outlives the driver for as long as one is still on its way.
class AdChannel : public std::enable_shared_from_this<AdChannel> {
 public:
  /// To be made on the main thread.
  explicit AdChannel(bool debugLogs);

  std::atomic<bool> enableDebugLogs;

  /// Runs `action` now on the main thread; from any other, in the next frame and in order of arrival.
  void InvokeOnMainThread(std::function<void()> action) const;

  /// A notification for any thread that runs `handler` on the main one, unless `owner` is gone by then.
  template <class Handler>
  auto handOver(scene::Component& owner, Handler handler) {
    return [self = shared_from_this(), owner = Ref<scene::Component>(owner), handler](auto... args) {
      self->InvokeOnMainThread([=] {
        if (owner) handler(args...);
      });
    };
  }

  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogPaid(std::string_view label, const adverts::Value& value) const;
  /// A paid notification that writes its line on whichever thread calls it.
  std::function<void(const adverts::Value&)> paidLogger(const char* label);

 private:
  std::thread::id mainThreadManagedId = std::this_thread::get_id();
  scene::World& world;
};

}  // namespace brindlemoor
