#pragma once

#include <string>
#include <vector>

#include "platform/consent/consent.h"
#include "platform/scene/service.h"

namespace brindlemoor {

namespace data {
class Node;
}

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// How the ad driver behaves. "data/settings.yaml" explains each.
struct AdSettings {
  bool useTestAds = true;
  bool enableDebugLogs = true;

  bool preloadAdsOnInit = true;
  bool preloadBanner = true;
  bool preloadMrec = false;
  bool preloadInterstitial = true;
  bool preloadRewarded = true;
  bool preloadRewardedInterstitial = true;
  bool preloadAppOpen = true;

  bool autoReloadInterstitial = true;
  bool autoReloadRewarded = true;
  bool autoReloadRewardedInterstitial = true;
  bool autoReloadAppOpen = true;

  bool showAppOpenOnColdStart = false;
  bool enableAutoAppOpen = true;

  std::string androidBannerId;
  BannerPosition defaultBannerPosition = BannerPosition::Bottom;
  std::string androidMrecId;
  BannerPosition defaultMrecPosition = BannerPosition::Bottom;
  std::string androidInterstitialId;
  std::string androidRewardedId;
  std::string androidRewardedInterstitialId;
  std::string androidAppOpenId;

  bool retryOnLoadFailure = true;
  float initialRetryDelaySeconds = 5;
  float maxRetryDelaySeconds = 60;
  int maxRetryAttempts = 3;
  bool checkInternetBeforeLoading = true;
  float networkCheckInterval = 5;

  bool useConsentDebugSettings = false;
  consent::DebugGeography debugGeography = consent::DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
  bool resetConsentOnStart = false;
};

/// The three stretches of an ad break, in seconds of game time.
struct AdBreakSettings {
  float timeBeforeLoad = 1;
  float LoadingTime = 1;
  float timeafterLoad = 1;
};

/// Another game of ours that the success panel shows.
struct Promotion {
  std::string id;  ///< Its application id in the store.
  std::string title;
  std::string icon;  ///< One emoji.
};

struct StoreSettings {
  std::string applicationId;
  std::string publisher;
  std::string webPage;  ///< The application id is appended to it.
  std::string privacyPolicy;
  std::string referrerSource;
  std::vector<Promotion> promotions;
};

/// What differs from one deployment to the next: `scene::service<Settings>()`.
struct Settings : scene::Service {
  AdSettings ads;
  AdBreakSettings adBreak;
  StoreSettings store;

  /// Reads "settings.yaml" in the data folder.
  Settings();
  /// Throws, naming the file and the line, at an unknown key or a bad value.
  explicit Settings(const data::Node& file);
};

}  // namespace brindlemoor
