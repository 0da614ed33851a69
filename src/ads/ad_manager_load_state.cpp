// What both kinds of slot share: resets, retries with back-off, and the network check.

#include "ads/ad_channel.h"
#include "ads/ad_manager.h"
#include "platform/device/device.h"

namespace brindlemoor {

// Generation moves on here as it does in beginLoad, so a number noted before the reset no longer
// matches. The attempt count goes back to zero only here, which restarts the back-off from its
// first delay.
void AdManager::ResetState(LoadState& state, KeepWanted keepWanted) {
  state.Loading = false;
  state.WaitingForNetwork = false;
  ++state.Generation;
  state.RetryAttempt = 0;
  if (keepWanted == KeepWanted::No) state.Wanted = false;
  CancelRetry(state);
}

void AdManager::CancelRetry(LoadState& state) {
  // Once isDestroyed is set, the handle is dropped without calling stop().
  if (state.Retry && !isDestroyed) state.Retry->stop();
  state.Retry.reset();
}

/// Marks a new load as out and gives its unit id; nothing when the format is off or the network is down.
std::optional<std::string> AdManager::beginLoad(LoadState& state) {
  std::optional<std::string> id = state.GetId();
  if (!id) {
    state.Wanted = false;
    return {};
  }
  // An offline result keeps Wanted and leaves a pending retry in place, whereas a missing id above
  // clears Wanted, which makes ScheduleRetry refuse.
  state.WaitingForNetwork = settings.checkInternetBeforeLoading && !IsInternetAvailable();
  if (state.WaitingForNetwork) return {};
  CancelRetry(state);
  state.Loading = true;
  ++state.Generation;
  return id;
}

void AdManager::ScheduleRetry(LoadState& state, const char* name, Callback load) {
  if (isDestroyed || !state.Wanted || !settings.retryOnLoadFailure) return;
  CancelRetry(state);
  if (state.RetryAttempt >= settings.maxRetryAttempts) {
    channel->LogWarning(
        fmt::format("Max load retries reached ({}) for {}. Stopping background retries.", state.RetryAttempt, name));
    state.Loading = false;
    return;
  }
  const float first = std::max(settings.initialRetryDelaySeconds, 1.0f);
  const float longest = std::max(settings.maxRetryDelaySeconds, first);
  // The delay doubles with each attempt up to the longest: 5 and 60 seconds give 5, 10, 20, 40,
  // then 60. Capping the exponent at 10 keeps the shift inside an int however many attempts are
  // allowed.
  const float delay = std::min(longest, first * float(1 << std::min(state.RetryAttempt, 10)));
  ++state.RetryAttempt;
  state.Retry = startRoutine(RetryAfterDelay(&state, delay, std::move(load)));
}

scene::Routine AdManager::RetryAfterDelay(LoadState* state, float delay, Callback load) {
  co_await realSeconds(delay);
  // The handle goes first, so that a CancelRetry reached from load() does not stop the routine
  // that is running it.
  state->Retry.reset();
  if (!isDestroyed && state->Wanted) load();
}

bool AdManager::IsInternetAvailable() {
  if (time::realNow() >= nextNetworkCheckTime) {
    nextNetworkCheckTime = time::realNow() + settings.networkCheckInterval;
    cachedInternetStatus = device::isOnline();
  }
  return cachedInternetStatus;
}

void AdManager::UpdateNetworkStatusOnError(const adverts::Error& error) {
  if (error.code != adverts::Error::network) return;
  // A network error counts as a fresh offline answer, which IsInternetAvailable repeats until the
  // interval has passed.
  cachedInternetStatus = false;
  nextNetworkCheckTime = time::realNow() + settings.networkCheckInterval;
}

}  // namespace brindlemoor
