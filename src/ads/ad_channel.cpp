/*
 * Gives the ad driver one way onto the main thread and one log. An action runs in place on the
 * thread that built the channel and is posted to the world from elsewhere. Info and warning lines
 * depend on an atomic flag, while errors are handed to the log without asking it.
 */
#include "ads/ad_channel.h"

#include "platform/scene/world.h"

namespace brindlemoor {

AdChannel::AdChannel(bool debugLogs) : enableDebugLogs(debugLogs), world(scene::World::current()) {}

void AdChannel::InvokeOnMainThread(std::function<void()> action) const {
  if (std::this_thread::get_id() == mainThreadManagedId) {
    action();
  } else {
    world.post(std::move(action));
  }
}

void AdChannel::Log(std::string_view message) const {
  if (enableDebugLogs) log::info("[AdManager] {}", message);
}

void AdChannel::LogWarning(std::string_view message) const {
  if (enableDebugLogs) log::warning("[AdManager] {}", message);
}

void AdChannel::LogError(std::string_view message) const { log::error("[AdManager] {}", message); }

void AdChannel::LogPaid(std::string_view label, const adverts::Value& value) const {
  Log(fmt::format("{} paid {} micros {}.", label, value.micros, value.currency));
}

// The closure keeps the channel alive but holds only the pointer `label`, so that text must
// outlive it.
std::function<void(const adverts::Value&)> AdChannel::paidLogger(const char* label) {
  return [self = shared_from_this(), label](const adverts::Value& value) { self->LogPaid(label, value); };
}

}  // namespace brindlemoor
