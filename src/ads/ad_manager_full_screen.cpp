// Loading, holding and showing the four full-screen formats.

#include "ads/ad_channel.h"
#include "ads/ad_manager.h"

namespace brindlemoor {
namespace {

using AdPointer = std::shared_ptr<adverts::FullScreenAd>;

/// Coming back this soon after a full-screen ad shows no app-open ad.
constexpr double appOpenGraceSeconds = 1.5;

void discard(const AdPointer& ad) {
  if (ad) scene::guarded(nullptr, [&] { ad->destroy(); });
}

}  // namespace

// State of one show, shared by the closures that may end it. The ad's callbacks hold the record
// and the record holds the ad, a cycle that `finishShow` breaks by releasing `ad`. The reward has
// its own flag because it may come before or after the close.
struct AdManager::ShowRecord {
  FullScreenSlot* slot;
  AdPointer ad;
  RewardCallback onReward;
  Callback onClosed;
  bool completed = false;
  bool rewardDelivered = false;
};

bool AdManager::IsReady(const FullScreenSlot& slot) const {
  return CanRequestAds() && !slot.Showing && slot.Ad && slot.Ad->canShow() && time::realNow() < slot.ExpiresAt;
}

void AdManager::Invalidate(FullScreenSlot& slot, KeepWanted keepWanted) {
  ResetState(slot, keepWanted);
  discard(std::exchange(slot.Ad, nullptr));
}

void AdManager::RequestLoad(FullScreenSlot& slot) {
  if (isDestroyed) return;
  // Stays set when the load cannot start now, so that `ResumeWantedLoads` can start it later.
  slot.Wanted = true;
  TryLoad(slot);
}

void AdManager::TryLoad(FullScreenSlot& slot) {
  if (!slot.Wanted || !CanRequestAds()) return;
  if (slot.Showing || slot.Loading || slot.Retry || IsReady(slot)) return;
  if (&slot == &appOpen && IsShowingAd()) {
    return channel->Log("Skipping AppOpen load because another ad is currently showing.");
  }
  // An ad still held here has expired or can no longer be shown, as a ready one returned above.
  if (slot.Ad) Invalidate(slot, KeepWanted::Yes);
  const std::optional<std::string> id = beginLoad(slot);
  if (!id) return;
  channel->Log(fmt::format("Loading {}", slot.Name));

  // May be called on any thread, so it only sets the paid logger there and leaves the slot to the
  // main thread.
  const auto answer = [channel = channel, self = Ref<AdManager>(this), slot = &slot, name = slot.Name,
                       generation = slot.Generation](AdPointer ad, std::optional<adverts::Error> error) {
    if (ad) ad->onPaid = channel->paidLogger(name);
    channel->InvokeOnMainThread([=] {
      // The order matters: `slot` points into the driver and may be read only once `self` is known
      // to exist. A stale ad is destroyed here, as nobody else holds it.
      const bool stale = !self || self->isDestroyed || generation != slot->Generation || !slot->Wanted;
      stale ? discard(ad) : self->onLoadResult(*slot, ad, error);
    });
  };
  try {
    scene::service<adverts::Provider>().load(slot.format, *id, answer);
  } catch (const std::exception& failure) {
    slot.Loading = false;
    scene::reportFailure(this, failure);
    scheduleRetry(slot);
  }
}

void AdManager::scheduleRetry(FullScreenSlot& slot) {
  ScheduleRetry(slot, slot.Name, [this, &slot] { TryLoad(slot); });
}

void AdManager::onLoadResult(FullScreenSlot& slot, AdPointer ad, std::optional<adverts::Error> error) {
  slot.Loading = false;
  // An ad that arrives together with an error counts as a failure and is destroyed.
  if (!ad || error) {
    discard(ad);
    if (error) UpdateNetworkStatusOnError(*error);
    channel->LogError(fmt::format("{} load failed: {}", slot.Name, error ? error->text : "null ad"));
    return scheduleRetry(slot);
  }
  slot.Ad = std::move(ad);
  slot.RetryAttempt = 0;
  // Counted from the arrival on the main thread: an app-open ad taken in at second 100 expires at
  // 14500.
  slot.ExpiresAt = time::realNow() + slot.LifetimeSeconds;
  (*slot.Loaded)();
  // Runs after the loaded event, so a show started by a subscriber has already cleared
  // `coldStartPending`.
  if (&slot == &appOpen && coldStartPending && settings.enableAutoAppOpen && isForeground) ShowAppOpenAdIfAvailable();
}

void AdManager::ShowInterstitialAd(Callback onAdClosed) { Show(interstitial, nullptr, std::move(onAdClosed)); }

void AdManager::ShowRewardedAd(std::string_view, RewardCallback onRewardEarned, Callback onAdClosed) {
  Show(rewarded, std::move(onRewardEarned), std::move(onAdClosed));
}

void AdManager::ShowRewardedInterstitialAd(RewardCallback onRewardEarned, Callback onAdClosed) {
  Show(rewardedInterstitial, std::move(onRewardEarned), std::move(onAdClosed));
}

void AdManager::ShowAppOpenAdIfAvailable() { Show(appOpen, nullptr, nullptr); }

void AdManager::Show(FullScreenSlot& slot, RewardCallback onReward, Callback onClosed) {
  if (CanRequestAds() && !IsShowingAd() && isForeground) {
    if (IsReady(slot)) {
      // The ad moves from the slot into the record, so an `Invalidate` during the show cannot
      // destroy it.
      return beginShow(std::make_shared<ShowRecord>(
          ShowRecord{&slot, std::exchange(slot.Ad, nullptr), std::move(onReward), std::move(onClosed)}));
    }
    // Nothing is shown this time, but the slot is filled for the next request. The caller gets its
    // close callback at once and no reward.
    if (&slot != &appOpen) RequestLoad(slot);
  }
  SafeInvoke(onClosed);
}

void AdManager::beginShow(const std::shared_ptr<ShowRecord>& show) {
  FullScreenSlot& slot = *show->slot;
  coldStartPending = false;
  slot.Showing = true;
  // Cleared so that `finishShow` can tell whether the game asked for another ad during the show;
  // if so, it reloads even without `AutoReload`.
  slot.Wanted = false;
  // From here `IsShowingAd` is true. It is set before the provider is called, because the show may
  // end inside that call.
  activeShowCleanup = [this, show] { finishShow(*show, ShowEnd::Failed); };
  if (&slot == &appOpen) RefreshBannerVisibility(banner);

  const AdPointer ad = show->ad;  // A show that ends inside the call below lets go of the record's.
  try {
    ad->onClosed = channel->handOver(*this, [this, show] { finishShow(*show, ShowEnd::Closed); });
    ad->onFailed = channel->handOver(*this, [this, show](const adverts::Error& error) {
      channel->LogError(fmt::format("{} failed to show: {}", show->slot->Name, error.text));
      finishShow(*show, ShowEnd::Failed);
    });
    RewardCallback onReward;
    // Other formats pass an empty callback to `show`.
    if (slot.Rewarded) {
      onReward =
          channel->handOver(*this, [this, show](const adverts::Reward& reward) { deliverReward(*show, reward); });
    }
    ad->show(std::move(onReward));
  } catch (const std::exception& failure) {
    scene::reportFailure(this, failure);
    finishShow(*show, ShowEnd::Failed);
  }
}

void AdManager::finishShow(ShowRecord& show, ShowEnd end) {
  // Close, failure, exception and teardown can all arrive here; the first one ends the show and
  // the rest do nothing.
  if (std::exchange(show.completed, true)) return;
  FullScreenSlot& slot = *show.slot;
  // This and the cleanup are reset before `RequestLoad`, since `TryLoad` refuses a showing slot,
  // and an app-open load during any show.
  slot.Showing = false;
  activeShowCleanup = nullptr;
  lastFullScreenEnd = time::realNow();
  discard(std::exchange(show.ad, nullptr));
  if (!isDestroyed) {
    if (&slot == &appOpen) RefreshBannerVisibility(banner);
    if (slot.Wanted || *slot.AutoReload) RequestLoad(slot);
  }
  // Runs once the driver is free again, so the callback may start the next show. The closed event
  // follows only a real close, not a failed show.
  SafeInvoke(show.onClosed);
  if (end == ShowEnd::Closed && !isDestroyed && slot.closedEvent) (*slot.closedEvent)();
}

// A reward that arrives after the close is passed on all the same.
void AdManager::deliverReward(ShowRecord& show, const adverts::Reward& reward) {
  // Checks `rewardDelivered` and not `completed`, so a second reward is dropped but a late one is
  // not.
  if (isDestroyed || std::exchange(show.rewardDelivered, true)) return;
  SafeInvoke(show.onReward, reward);
  (*show.slot->rewardEvent)(reward);
}

void AdManager::onAppState(adverts::AppState state) {
  if (isDestroyed) return;
  const bool wasForeground = std::exchange(isForeground, state == adverts::AppState::Foreground);
  if (!isForeground) {
    coldStartPending = false;
    hasBackgrounded = true;
    // Leaving the app during an ad or a form is part of it, so the return from it should bring no
    // app-open ad.
    suppressNextForeground = IsShowingAd() || consentBusy || privacyBusy;
  } else if (!wasForeground) {
    onReturnToForeground();
  }
}

void AdManager::onReturnToForeground() {
  // The exchange comes first, so the mark is used up by one return even when automatic app-open
  // ads are off.
  if (std::exchange(suppressNextForeground, false) || !settings.enableAutoAppOpen) return;
  if (IsShowingAd() || consentBusy || privacyBusy) return;
  // After an ad that ended at second 100, a return at 101.2 shows nothing and one at 101.5 may.
  // Before the first ad the end time is minus infinity, so the gap is always long enough.
  if (time::realNow() - lastFullScreenEnd < appOpenGraceSeconds || !hasBackgrounded) return;
  if (IsReady(appOpen)) {
    ShowAppOpenAdIfAvailable();
  } else if (!appOpen.Loading && !appOpen.Retry) {
    // An ad that loads now waits for a later return: going to the background cleared
    // `coldStartPending`, so `onLoadResult` does not show it.
    appOpen.RetryAttempt = 0;
    RequestLoad(appOpen);
  }
}

}  // namespace brindlemoor
