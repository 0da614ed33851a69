// The consent flow, and the start of the advert provider that follows it.

#include "ads/ad_channel.h"
#include "ads/ad_manager.h"
#include "platform/device/device.h"

namespace brindlemoor {
namespace {

using ErrorText = std::optional<std::string>;

consent::Provider& consentProvider() { return scene::service<consent::Provider>(); }

/// 5, 10, 20, 40, then 60 seconds.
int consentRetryDelay(int attempt) { return std::min(5 << std::min(attempt, 4), 60); }

}  // namespace

void AdManager::GatherConsent(std::function<void(bool)> onComplete) {
  if (isDestroyed) return SafeInvoke(onComplete, false);
  // Refused instead of queued: the callback gets false at once, even if ads are allowed, and no
  // flow is started.
  if (privacyBusy || IsShowingAd()) {
    channel->LogWarning("Consent gathering deferred: an ad or privacy form is open.");
    return SafeInvoke(onComplete, false);
  }
  if (onComplete) consentCallbacks.push_back(std::move(onComplete));
  // A call during a running flow only adds its callback, which `CompleteConsent` answers with the
  // others.
  if (consentBusy) return;

  consentNeedsRetry = false;
  // Shuts `CanRequestAds` before the slots are emptied, so nothing reloads until the flow ends.
  // The wanted slots are then filled again by `ResumeWantedLoads`.
  consentBusy = true;
  invalidateAll(KeepWanted::Yes);
  // Happens at most once per driver, so a retry of the flow does not wipe the answer just given.
  if (settings.resetConsentOnStart && !consentResetApplied && device::isDevelopmentBuild()) {
    consentProvider().reset();
    consentResetApplied = true;
  }
  requestConsentUpdate();
}

void AdManager::requestConsentUpdate() {
  consent::Request request{.underAgeOfConsent = false};
  if (settings.useConsentDebugSettings && device::isDevelopmentBuild()) {
    request.debug = {settings.debugGeography, settings.testDeviceHashedIds};
  }
  channel->Log("Requesting the consent information update.");
  consentProvider().update(request, channel->handOver(*this, [this](ErrorText error) { onConsentUpdated(error); }));
}

void AdManager::onConsentUpdated(ErrorText error) {
  if (isDestroyed) return;
  if (error) {
    channel->LogError("Consent info update failed: " + *error);
    consentNeedsRetry = true;
    // Skips the form but still asks the provider, which may allow ads in spite of the error.
    return CompleteConsent();
  }
  consentProvider().showFormIfRequired(
      channel->handOver(*this, [this](ErrorText formError) { onConsentFormDismissed(formError); }));
}

void AdManager::onConsentFormDismissed(ErrorText error) {
  if (isDestroyed) return;
  if (error) channel->LogError("Consent form error: " + *error);
  consentNeedsRetry = error.has_value();
  CompleteConsent();
}

void AdManager::CompleteConsent() {
  // Cleared first, because `ResumeWantedLoads` does nothing while `CanRequestAds` sees the flag.
  consentBusy = false;
  const bool allowed = consentProvider().canRequestAds();
  channel->Log(fmt::format("Consent complete. CanRequestAds: {}", allowed ? "True" : "False"));
  // Taken out before they run, so a callback that starts a new flow adds to a fresh list.
  const auto callbacks = std::exchange(consentCallbacks, {});
  if (allowed) {
    consentNeedsRetry = false;
    consentRetryAttempt = 0;
    InitializeAds();
    // On the first pass the SDK may still be starting and this does nothing; `onStarted` then
    // resumes the loads itself.
    ResumeWantedLoads();
  } else {
    channel->LogWarning("The consent provider has disabled ads; any consent errors above say why.");
    // The first refusal uses attempt 0 and waits 5 << 0 = 5 seconds; attempt 4 would give 80 and
    // is capped at 60. `maintain` acts on this time only if an error also set `consentNeedsRetry`,
    // so a plain refusal is not retried.
    nextConsentRetry = time::realNow() + consentRetryDelay(consentRetryAttempt++);
  }
  for (const auto& callback : callbacks) SafeInvoke(callback, allowed);
}

void AdManager::InitializeAds() {
  // Asks the consent provider directly, since `CanRequestAds` is false until `isInitialized` is
  // set. `isInitializing` keeps a second flow from starting the SDK again.
  if (isDestroyed || isInitialized || isInitializing || !consentProvider().canRequestAds()) return;
  isInitializing = true;
  channel->Log("Consent permits ads; configuring the ads SDK.");
  const auto onStarted = [this] {
    if (isDestroyed) return;
    // Precedes the event and the loads, which all need `CanRequestAds` to pass. Subscribers run
    // before the preload settings are read and can still change them.
    isInitialized = true;
    isInitializing = false;
    channel->Log("The ads SDK is initialized.");
    OnAdsInitialized();
    PreloadConfiguredAds();
    ResumeWantedLoads();
  };
  scene::service<adverts::Provider>().start({.testDeviceIds = {adverts::emulatorDeviceId}, .pauseGameDuringAds = true},
                                            channel->handOver(*this, onStarted));
}

void AdManager::PreloadConfiguredAds() {
  if (!settings.preloadAdsOnInit) return;
  if (settings.preloadBanner) LoadBannerAd();
  // Ends by showing the banner slot, so this setting brings up the banner even when
  // `preloadBanner` is off.
  if (settings.preloadMrec) LoadMrecAd();
  if (settings.preloadInterstitial) RequestLoad(interstitial);
  if (settings.preloadRewarded) RequestLoad(rewarded);
  if (settings.preloadRewardedInterstitial) RequestLoad(rewardedInterstitial);
  if (settings.preloadAppOpen) RequestLoad(appOpen);
}

void AdManager::ResumeWantedLoads() {
  if (!CanRequestAds()) return;
  // `TryLoad` passes over slots that are unwanted, loading or filled, so repeated calls start
  // nothing twice.
  for (FullScreenSlot* slot : fullScreenSlots()) TryLoad(*slot);
  TryLoad(banner);
  TryLoad(mrec);
}

bool AdManager::IsPrivacyOptionsRequired() const {
  return consentProvider().privacyOptions() == consent::PrivacyOptions::Required;
}

void AdManager::ShowPrivacyOptionsForm(consent::Answer onComplete) {
  if (isDestroyed || consentBusy || privacyBusy || IsShowingAd()) {
    return SafeInvoke(onComplete, "An ad or consent form is already open, or the manager is unavailable.");
  }
  if (!IsPrivacyOptionsRequired()) return SafeInvoke(onComplete, "Privacy options are not required.");

  // Blocks loads and shows while the form is open, as `consentBusy` does for the consent flow.
  privacyBusy = true;
  invalidateAll(KeepWanted::Yes);
  consentProvider().showPrivacyOptionsForm(channel->handOver(*this, [this, onComplete](ErrorText error) {
    if (isDestroyed) return;
    // Cleared before the loads resume, with or without a form error. `InitializeAds` matters when
    // the new choice permits ads for the first time.
    privacyBusy = false;
    InitializeAds();
    ResumeWantedLoads();
    SafeInvoke(onComplete, error);
  }));
}

}  // namespace brindlemoor
