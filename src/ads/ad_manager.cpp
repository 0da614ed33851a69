/*
 * Sets up, maintains and tears down the ad driver. The first instance makes itself persistent,
 * ties each slot to its id, events and settings, and listens for app state, while a later copy
 * removes itself. The first frame starts the consent flow and a routine that, about once a second,
 * retries consent and renews expired or waiting slots. Slot upkeep passes through `CanRequestAds`,
 * which stays shut during consent and privacy flows. Teardown marks the driver destroyed before it
 * empties the slots and ends a running show.
 */
#include "ads/ad_manager.h"

#include "ads/ad_channel.h"
#include "platform/device/device.h"

namespace brindlemoor {
namespace {

using adverts::Format;

constexpr double hour = 3600;
constexpr float maintenanceSeconds = 1;

// For " ab " the first index is 1 and the last 2, so two characters are kept. Text of white space
// alone gives an empty string.
std::string trimmed(const std::string& text) {
  constexpr const char* whiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(whiteSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

}  // namespace

void AdManager::onCreate() {
  channel = std::make_shared<AdChannel>(settings.enableDebugLogs);
  channel->Log("Awake reached on " + object().name());
  if (Instance && Instance != this) {
    channel->LogWarning("Duplicate AdManager removed; existing instance: " + Instance->object().name());
    setEnabled(false);
    object().destroy();
    // Leaves before `Instance` changes, so the `onDestroy` of a duplicate returns early and the
    // first driver keeps its listener.
    return;
  }
  Instance = this;
  object().makePersistent();
  device::keepAwake();
  if (!settings.enableDebugLogs) log::setEnabled(false);
  channel->Log("Main-thread callback executor initialized.");
  // The slots come before the listener, because a state change reported on the main thread runs
  // `onAppState` at once and may use `appOpen`.
  makeSlots();
  scene::service<adverts::Provider>().setAppStateListener(
      channel->handOver(*this, [this](adverts::AppState state) { onAppState(state); }));
}

void AdManager::onFirstFrame() {
  channel->Log("First frame reached; the consent flow begins.");
  // Lets the first app-open ad show itself when it loads. Any show, or a move to the background,
  // ends that chance.
  coldStartPending = settings.showAppOpenOnColdStart;
  startRoutine(maintain());
  GatherConsent();
}

void AdManager::onDestroy() {
  isDestroyed = true;
  if (Instance != this) return;
  scene::service<adverts::Provider>().setAppStateListener(nullptr);
  stopAllRoutines();
  invalidateAll(KeepWanted::No);
  // The exchange keeps the closure alive while `finishShow` clears the member. As `isDestroyed` is
  // already set, the caller's close callback still runs, but no reload or closed event follows.
  SafeInvoke(std::exchange(activeShowCleanup, nullptr));
  consentCallbacks.clear();
  Instance = nullptr;
}

void AdManager::makeSlots() {
  // Keeps the address of the settings string, not a copy, so the id and the test switch are read
  // afresh whenever `GetId` runs.
  const auto idFrom = [this](const std::string& productionId, Format test, const char* label) {
    return [=, this, id = &productionId] { return resolveId(*id, test, label); };
  };
  const auto makeFullScreen = [&](FullScreenSlot& slot, const char* name, Format format, const std::string& id,
                                  const bool& autoReload, const AdEvent<>& loaded) {
    slot.Name = name;
    slot.GetId = idFrom(id, format, name);
    slot.format = format;
    slot.Rewarded = format == Format::Rewarded || format == Format::RewardedInterstitial;
    slot.AutoReload = &autoReload;
    slot.Loaded = &loaded;
    // App-open ads last 4 * 3600 = 14400 seconds, the other formats 3600.
    slot.LifetimeSeconds = format == Format::AppOpen ? 4 * hour : hour;
  };
  makeFullScreen(interstitial, "Interstitial", Format::Interstitial, settings.androidInterstitialId,
                 settings.autoReloadInterstitial, OnInterstitialLoaded);
  makeFullScreen(rewarded, "Rewarded", Format::Rewarded, settings.androidRewardedId, settings.autoReloadRewarded,
                 OnRewardedLoaded);
  makeFullScreen(rewardedInterstitial, "RewardedInterstitial", Format::RewardedInterstitial,
                 settings.androidRewardedInterstitialId, settings.autoReloadRewardedInterstitial,
                 OnRewardedInterstitialLoaded);
  makeFullScreen(appOpen, "AppOpen", Format::AppOpen, settings.androidAppOpenId, settings.autoReloadAppOpen,
                 OnAppOpenAdLoaded);
  interstitial.closedEvent = &OnInterstitialClosed;
  rewarded.rewardEvent = &OnRewardEarned;
  rewardedInterstitial.rewardEvent = &OnRewardedInterstitialRewardEarned;
  appOpen.closedEvent = &OnAppOpenAdClosed;

  banner.Name = "Banner";
  banner.GetId = idFrom(settings.androidBannerId, Format::Banner, "Banner");
  banner.Size = Format::Banner;
  banner.Position = settings.defaultBannerPosition;
  banner.OnLoaded = &OnBannerLoaded;

  mrec.Name = "MREC";
  mrec.GetId = idFrom(settings.androidMrecId, Format::Banner, "Mrec");  // One test unit serves both sizes.
  mrec.Size = Format::MediumRectangle;
  mrec.Position = settings.defaultMrecPosition;
  mrec.OnLoaded = &OnMrecLoaded;
}

// Test mode wins even over a blank production id. Without it, a blank id yields nothing.
std::optional<std::string> AdManager::resolveId(const std::string& productionId, Format test, const char* label) const {
  if (settings.useTestAds) return scene::service<adverts::Provider>().testUnitId(test);
  if (std::string id = trimmed(productionId); !id.empty()) return id;
  channel->LogWarning(fmt::format("{} disabled: production ad unit ID is blank.", label));
  return {};
}

bool AdManager::CanRequestAds() const {
  // The two busy flags also make `IsReady` false, so nothing loads or shows while a consent or
  // privacy flow is under way.
  if (isDestroyed || !isInitialized || consentBusy || privacyBusy) return false;
  return scene::service<consent::Provider>().canRequestAds();
}

void AdManager::invalidateAll(KeepWanted keepWanted) {
  for (FullScreenSlot* slot : fullScreenSlots()) Invalidate(*slot, keepWanted);
  Invalidate(banner, keepWanted);
  Invalidate(mrec, keepWanted);
}

scene::Routine AdManager::maintain() {
  while (!isDestroyed) {
    co_await realSeconds(maintenanceSeconds);
    const bool undisturbed = !consentBusy && !privacyBusy && !IsShowingAd() && isForeground;
    // Only a flow that ended in an error sets `consentNeedsRetry`. A due retry waits until the app
    // is in front, online and free of ads and forms.
    if (consentNeedsRetry && undisturbed && IsInternetAvailable() && time::realNow() >= nextConsentRetry) {
      GatherConsent();
    }
    if (CanRequestAds()) maintainSlots();
  }
}

void AdManager::maintainSlots() {
  for (FullScreenSlot* slot : fullScreenSlots()) {
    // Expires at the very moment `IsReady` turns false. An ad on screen has already left `Ad`, so
    // expiry cannot cut its show short.
    if (slot->Ad && time::realNow() >= slot->ExpiresAt) {
      Invalidate(*slot, KeepWanted::Yes);
      TryLoad(*slot);
    } else if (slot->WaitingForNetwork && IsInternetAvailable()) {
      TryLoad(*slot);
    }
  }
  for (BannerSlot* slot : {&banner, &mrec}) {
    if (slot->WaitingForNetwork && IsInternetAvailable()) TryLoad(*slot);
  }
}

void AdManager::OpenAdInspector() {
  // Captures the channel instead of `this`, so the answer may come on any thread, even after the
  // driver is gone.
  scene::service<adverts::Provider>().openInspector([channel = channel](std::optional<adverts::Error> error) {
    if (error) {
      channel->LogError("Ad inspector failed: " + error->text);
    } else {
      channel->Log("Ad inspector closed.");
    }
  });
}

void AdManager::setDebugLogs(bool enabled) {
  settings.enableDebugLogs = enabled;
  // Before `onCreate` there is no channel yet; the stored setting is then picked up when it is
  // made.
  if (channel) channel->enableDebugLogs = enabled;
}

}  // namespace brindlemoor
