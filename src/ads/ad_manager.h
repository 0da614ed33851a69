#pragma once

#include <array>
#include <limits>
#include <optional>

#include "ads/ad_event.h"
#include "ads/settings.h"
#include "platform/adverts/adverts.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

class AdChannel;

/// The one persistent ad driver: asks for consent, keeps six slots filled, and shows their ads on request.
/// Main thread only; all its times are real time.
class AdManager : public scene::Component {
 public:
  using Callback = std::function<void()>;
  using RewardCallback = std::function<void(const adverts::Reward&)>;

  static inline Ref<AdManager> Instance;

  AdSettings settings;

  AdEvent<> OnAdsInitialized, OnBannerLoaded, OnMrecLoaded;
  AdEvent<> OnInterstitialLoaded, OnInterstitialClosed;
  AdEvent<> OnRewardedLoaded, OnRewardedInterstitialLoaded;
  AdEvent<adverts::Reward> OnRewardEarned, OnRewardedInterstitialRewardEarned;
  AdEvent<> OnAppOpenAdLoaded, OnAppOpenAdClosed;

  bool IsSdkInitialized() const { return isInitialized; }
  bool IsShowingAd() const { return bool(activeShowCleanup); }
  bool CanRequestAds() const;

  bool IsInterstitialReady() const { return IsReady(interstitial); }
  bool IsRewardedReady() const { return IsReady(rewarded); }
  bool IsRewardedInterstitialReady() const { return IsReady(rewardedInterstitial); }
  bool IsAppOpenAdReady() const { return IsReady(appOpen); }

  void LoadInterstitialAd() { RequestLoad(interstitial); }
  void LoadRewardedAd() { RequestLoad(rewarded); }
  void LoadRewardedInterstitialAd() { RequestLoad(rewardedInterstitial); }
  void LoadAppOpenAd() { RequestLoad(appOpen); }

  /// `onAdClosed` runs exactly once: when the show ends, or at once when nothing is shown.
  void ShowInterstitialAd(Callback onAdClosed = nullptr);
  /// `onRewardEarned` runs at most once. The game's features go through `WatchVideo`.
  void ShowRewardedAd(std::string_view placement, RewardCallback onRewardEarned, Callback onAdClosed);
  void ShowRewardedInterstitialAd(RewardCallback onRewardEarned, Callback onAdClosed);
  void ShowAppOpenAdIfAvailable();

  void LoadBannerAd(std::optional<BannerPosition> position = {});
  /// Loads it in the background while the banner stays up.
  void LoadMrecAd(std::optional<BannerPosition> position = {});
  void ShowBannerAd() { ShowBanner(banner); }
  void HideBannerAd() { HideBanner(banner); }
  /// Swaps the banner for the medium rectangle.
  void ShowMrecAd();
  /// Swaps the medium rectangle for the banner.
  void HideMrecAd();
  void DestroyBannerAd() { Invalidate(banner, KeepWanted::No); }
  void DestroyMrecAd() { Invalidate(mrec, KeepWanted::No); }
  void SetBannerPosition(BannerPosition position) { SetPosition(banner, position); }
  void SetMrecPosition(BannerPosition position) { SetPosition(mrec, position); }

  /// Throws every loaded ad away and runs the consent flow; `onComplete` learns whether ads may be requested.
  void GatherConsent(std::function<void(bool)> onComplete = nullptr);
  bool IsPrivacyOptionsRequired() const;
  /// `onComplete` gets an error text, or nothing on success.
  void ShowPrivacyOptionsForm(consent::Answer onComplete);

  void OpenAdInspector();
  /// Changes `enableDebugLogs` on a driver that is already running.
  void setDebugLogs(bool enabled);

 private:
  enum class KeepWanted { No, Yes };

  struct LoadState {
    const char* Name = "";
    std::function<std::optional<std::string>()> GetId;
    bool Wanted = false;
    bool Loading = false;
    bool WaitingForNetwork = false;
    int Generation = 0;  ///< A load result of another generation is stale.
    int RetryAttempt = 0;
    std::optional<scene::RoutineHandle> Retry;
  };
  struct FullScreenSlot : LoadState {
    adverts::Format format = adverts::Format::Interstitial;
    bool Rewarded = false;
    const bool* AutoReload = nullptr;
    const AdEvent<>* Loaded = nullptr;
    const AdEvent<>* closedEvent = nullptr;
    const AdEvent<adverts::Reward>* rewardEvent = nullptr;
    std::shared_ptr<adverts::FullScreenAd> Ad;
    double ExpiresAt = 0;
    double LifetimeSeconds = 0;
    bool Showing = false;
  };
  struct BannerSlot : LoadState {
    adverts::Format Size = adverts::Format::Banner;
    BannerPosition Position = BannerPosition::Bottom;
    bool Visible = false;  ///< The game wants it on screen.
    bool Loaded = false;
    std::shared_ptr<adverts::BannerView> View;
    const AdEvent<>* OnLoaded = nullptr;
  };
  struct ShowRecord;
  enum class ShowEnd { Closed, Failed };

  // ad_manager.cpp
  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;
  void makeSlots();
  std::optional<std::string> resolveId(const std::string& productionId, adverts::Format test, const char* label) const;
  std::array<FullScreenSlot*, 4> fullScreenSlots() {
    return {&interstitial, &rewarded, &rewardedInterstitial, &appOpen};
  }
  void invalidateAll(KeepWanted keepWanted);
  scene::Routine maintain();
  void maintainSlots();

  // ad_manager_load_state.cpp
  void ResetState(LoadState& state, KeepWanted keepWanted);
  void CancelRetry(LoadState& state);
  std::optional<std::string> beginLoad(LoadState& state);
  void ScheduleRetry(LoadState& state, const char* name, Callback load);
  scene::Routine RetryAfterDelay(LoadState* state, float delay, Callback load);
  bool IsInternetAvailable();
  void UpdateNetworkStatusOnError(const adverts::Error& error);

  // ad_manager_consent.cpp
  void requestConsentUpdate();
  void onConsentUpdated(std::optional<std::string> error);
  void onConsentFormDismissed(std::optional<std::string> error);
  void CompleteConsent();
  void InitializeAds();
  void PreloadConfiguredAds();
  void ResumeWantedLoads();

  // ad_manager_full_screen.cpp
  bool IsReady(const FullScreenSlot& slot) const;
  void Invalidate(FullScreenSlot& slot, KeepWanted keepWanted);
  void RequestLoad(FullScreenSlot& slot);
  void TryLoad(FullScreenSlot& slot);
  void scheduleRetry(FullScreenSlot& slot);
  void onLoadResult(FullScreenSlot& slot, std::shared_ptr<adverts::FullScreenAd> ad,
                    std::optional<adverts::Error> error);
  void Show(FullScreenSlot& slot, RewardCallback onReward, Callback onClosed);
  void beginShow(const std::shared_ptr<ShowRecord>& show);
  void finishShow(ShowRecord& show, ShowEnd end);
  void deliverReward(ShowRecord& show, const adverts::Reward& reward);
  void onAppState(adverts::AppState state);
  void onReturnToForeground();

  // ad_manager_banners.cpp
  void Invalidate(BannerSlot& slot, KeepWanted keepWanted);
  void RequestBanner(BannerSlot& slot, BannerPosition position);
  void ShowBanner(BannerSlot& slot);
  void HideBanner(BannerSlot& slot);
  void SetPosition(BannerSlot& slot, BannerPosition position);
  void TryLoad(BannerSlot& slot);
  void loadNewView(BannerSlot& slot, const std::string& id);
  void scheduleRetry(BannerSlot& slot);
  void onViewLoaded(BannerSlot& slot);
  void onViewFailed(BannerSlot& slot, const adverts::Error& error);
  void RefreshBannerVisibility(BannerSlot& slot);

  std::shared_ptr<AdChannel> channel;
  FullScreenSlot interstitial, rewarded, rewardedInterstitial, appOpen;
  BannerSlot banner, mrec;

  bool isInitialized = false;
  bool isInitializing = false;
  bool isDestroyed = false;

  bool consentBusy = false;
  bool privacyBusy = false;
  bool consentResetApplied = false;
  bool consentNeedsRetry = false;
  int consentRetryAttempt = 0;
  double nextConsentRetry = 0;
  std::vector<std::function<void(bool)>> consentCallbacks;

  bool isForeground = true;
  bool hasBackgrounded = false;
  bool suppressNextForeground = false;
  bool coldStartPending = false;
  double lastFullScreenEnd = -std::numeric_limits<double>::infinity();
  Callback activeShowCleanup;  ///< Set during a show, which it ends as failed.

  bool cachedInternetStatus = true;
  double nextNetworkCheckTime = 0;
};

}  // namespace brindlemoor
