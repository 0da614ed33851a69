// The banner and the medium rectangle, of which the game shows one at a time.

#include "ads/ad_channel.h"
#include "ads/ad_manager.h"

namespace brindlemoor {
namespace {

// The cast relies on both enums numbering their positions alike; a value outside Top to Center
// becomes Bottom.
adverts::Position toProvider(BannerPosition position) {
  const bool known = position >= BannerPosition::Top && position <= BannerPosition::Center;
  return known ? adverts::Position(position) : adverts::Position::Bottom;
}

void discard(const std::shared_ptr<adverts::BannerView>& view) {
  if (view) scene::guarded(nullptr, [&] { view->destroy(); });
}

}  // namespace

void AdManager::LoadBannerAd(std::optional<BannerPosition> position) {
  RequestBanner(banner, position.value_or(settings.defaultBannerPosition));
}

void AdManager::LoadMrecAd(std::optional<BannerPosition> position) {
  // The slot has to be visible for `TryLoad` to begin, so it is requested first and hidden
  // afterwards. The hiding also marks the banner as wanted and visible, which may start its load.
  RequestBanner(mrec, position.value_or(settings.defaultMrecPosition));
  HideMrecAd();
}

void AdManager::ShowMrecAd() {
  HideBanner(banner);
  ShowBanner(mrec);
}

void AdManager::HideMrecAd() {
  HideBanner(mrec);
  ShowBanner(banner);
}

void AdManager::Invalidate(BannerSlot& slot, KeepWanted keepWanted) {
  ResetState(slot, keepWanted);
  slot.Loaded = false;
  // `View` is emptied before the old view is destroyed, so a late callback from it fails the
  // `isCurrent` test.
  discard(std::exchange(slot.View, nullptr));
}

void AdManager::RequestBanner(BannerSlot& slot, BannerPosition position) {
  if (isDestroyed) return;
  SetPosition(slot, position);
  ShowBanner(slot);
}

void AdManager::ShowBanner(BannerSlot& slot) {
  if (isDestroyed) return;
  // Both flags are set first because `TryLoad` returns without them. If ads are not allowed yet,
  // they stay set and `ResumeWantedLoads` finds them later.
  slot.Wanted = true;
  slot.Visible = true;
  TryLoad(slot);
  RefreshBannerVisibility(slot);
}

void AdManager::HideBanner(BannerSlot& slot) {
  // `Wanted` and the view are kept, so a load in flight can still finish unseen and the next show
  // can use it.
  slot.Visible = false;
  if (slot.View) slot.View->hide();
  CancelRetry(slot);
  slot.WaitingForNetwork = false;
}

void AdManager::SetPosition(BannerSlot& slot, BannerPosition position) {
  // Kept even without a view, since `loadNewView` reads it when it makes one.
  slot.Position = position;
  if (slot.View) slot.View->setPosition(toProvider(position));
}

void AdManager::TryLoad(BannerSlot& slot) {
  if (!slot.Wanted || !slot.Visible || !CanRequestAds()) return;
  if (slot.Loading || slot.Loaded || slot.Retry) return;
  const std::optional<std::string> id = beginLoad(slot);
  if (!id) return;
  discard(std::exchange(slot.View, nullptr));
  try {
    loadNewView(slot, *id);
  } catch (const std::exception& failure) {
    // Has to be cleared, or the retried `TryLoad` would return at its `Loading` check.
    slot.Loading = false;
    scene::reportFailure(this, failure);
    scheduleRetry(slot);
  }
}

void AdManager::loadNewView(BannerSlot& slot, const std::string& id) {
  slot.View = scene::service<adverts::Provider>().makeBannerView(slot.Size, id, toProvider(slot.Position));
  // Only compared, never owned, by the callbacks below; a shared pointer there would make the view
  // keep itself alive.
  adverts::BannerView* view = slot.View.get();
  view->hide();
  // A callback made under generation 3 is dropped once the slot has reached 4, or once another
  // view has taken its place.
  const auto isCurrent = [this, &slot, view, generation = slot.Generation] {
    return !isDestroyed && generation == slot.Generation && view == slot.View.get();
  };
  view->onLoaded = channel->handOver(*this, [this, &slot, isCurrent] {
    if (isCurrent()) onViewLoaded(slot);
  });
  view->onLoadFailed = channel->handOver(*this, [this, &slot, isCurrent](const adverts::Error& error) {
    if (isCurrent()) onViewFailed(slot, error);
  });
  view->onPaid = channel->paidLogger(slot.Name);
  // Comes last, so that a result delivered inside the call finds its handlers in place.
  view->load();
}

// A hidden slot is not retried; it loads again when it is next shown.
void AdManager::scheduleRetry(BannerSlot& slot) {
  if (slot.Visible) ScheduleRetry(slot, "Ad", [this, &slot] { TryLoad(slot); });
}

void AdManager::onViewLoaded(BannerSlot& slot) {
  slot.Loading = false;
  // Set before the refresh, which shows only a loaded view. Subscribers are told last and find the
  // slot settled.
  slot.Loaded = true;
  slot.RetryAttempt = 0;
  CancelRetry(slot);
  RefreshBannerVisibility(slot);
  (*slot.OnLoaded)();
}

void AdManager::onViewFailed(BannerSlot& slot, const adverts::Error& error) {
  UpdateNetworkStatusOnError(error);
  channel->LogError(fmt::format("{} load failed: {}", slot.Name, error.text));
  if (slot.Loaded) return;  // Only a refresh failed, and the banner before it stays.
  slot.Loading = false;
  scheduleRetry(slot);
}

void AdManager::RefreshBannerVisibility(BannerSlot& slot) {
  if (!slot.View) return;
  // `beginShow` and `finishShow` change `appOpen.Showing` before they refresh the banner, so it
  // goes down with the start of the app-open ad and may return at its end.
  const bool underAppOpenAd = &slot == &banner && appOpen.Showing;
  if (!underAppOpenAd && slot.Wanted && slot.Visible && slot.Loaded && CanRequestAds()) {
    slot.View->show();
  } else {
    slot.View->hide();
  }
}

}  // namespace brindlemoor
