/*
 * Turns the settings file into typed structs, one reader function for each group of keys. The ad
 * and ad-break readers start from default-constructed structs and overwrite a field only when its
 * key is given, while the store section is required and its texts are checked. The constructor
 * runs the readers in turn and then refuses the keys that are unknown.
 */
#include "ads/settings.h"

#include "platform/data/data.h"

namespace brindlemoor {
namespace {

constexpr double day = 24 * 3600;

/// Reads the keys of one map into fields, which keep their defaults for the keys that are left out.
struct Fields {
  data::Node map;

  // The field's current value is passed as the fallback, so a missing key writes back what was
  // there. The other overloads work the same way.
  void read(const char* key, bool& field) const { field = map[key].flag(field); }
  void read(const char* key, std::string& field) const { field = map[key].text(field); }
  // Limits a time to between zero and one day, 86400 seconds, before it becomes a float.
  void readSeconds(const char* key, float& field) const { field = map[key].within(0, day).number(field); }
  void read(const char* key, BannerPosition& field) const {
    // The position of the name in this list is cast to the enum, so the list must keep the order
    // of BannerPosition: "TopLeft" is at index 2 and becomes TopLeft. A new position has to be
    // added to both at the same place.
    field = BannerPosition(
        map[key].oneOf({"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"}, int(field)));
  }
};

void readLoading(const Fields& in, AdSettings& ads) {
  in.read("preloadAdsOnInit", ads.preloadAdsOnInit);
  in.read("preloadBanner", ads.preloadBanner);
  in.read("preloadMrec", ads.preloadMrec);
  in.read("preloadInterstitial", ads.preloadInterstitial);
  in.read("preloadRewarded", ads.preloadRewarded);
  in.read("preloadRewardedInterstitial", ads.preloadRewardedInterstitial);
  in.read("preloadAppOpen", ads.preloadAppOpen);
  in.read("autoReloadInterstitial", ads.autoReloadInterstitial);
  in.read("autoReloadRewarded", ads.autoReloadRewarded);
  in.read("autoReloadRewardedInterstitial", ads.autoReloadRewardedInterstitial);
  in.read("autoReloadAppOpen", ads.autoReloadAppOpen);
  in.read("retryOnLoadFailure", ads.retryOnLoadFailure);
  in.readSeconds("initialRetryDelaySeconds", ads.initialRetryDelaySeconds);
  in.readSeconds("maxRetryDelaySeconds", ads.maxRetryDelaySeconds);
  // Zero is accepted and means no retries, because ScheduleRetry compares the attempt count with
  // this limit before it waits.
  ads.maxRetryAttempts = in.map["maxRetryAttempts"].atLeast(0).integer(ads.maxRetryAttempts);
  in.read("checkInternetBeforeLoading", ads.checkInternetBeforeLoading);
  in.readSeconds("networkCheckInterval", ads.networkCheckInterval);
}

void readUnits(const Fields& in, AdSettings& ads) {
  in.read("useTestAds", ads.useTestAds);
  in.read("androidBannerId", ads.androidBannerId);
  in.read("androidMrecId", ads.androidMrecId);
  in.read("androidInterstitialId", ads.androidInterstitialId);
  in.read("androidRewardedId", ads.androidRewardedId);
  in.read("androidRewardedInterstitialId", ads.androidRewardedInterstitialId);
  in.read("androidAppOpenId", ads.androidAppOpenId);
}

void readConsent(const Fields& in, AdSettings& ads) {
  in.read("useConsentDebugSettings", ads.useConsentDebugSettings);
  // This list too must follow the order of its enum. The fallback is index 0, the name "Disabled",
  // not the field's own value as in the readers above.
  ads.debugGeography =
      consent::DebugGeography(in.map["debugGeography"].oneOf({"Disabled", "ConsentRequired", "ConsentNotRequired"}, 0));
  ads.testDeviceHashedIds = in.map["testDeviceHashedIds"].texts();
  in.read("resetConsentOnStart", ads.resetConsentOnStart);
}

AdSettings readAds(const Fields& in) {
  AdSettings ads;
  in.read("enableDebugLogs", ads.enableDebugLogs);
  in.read("showAppOpenOnColdStart", ads.showAppOpenOnColdStart);
  in.read("enableAutoAppOpen", ads.enableAutoAppOpen);
  in.read("defaultBannerPosition", ads.defaultBannerPosition);
  in.read("defaultMrecPosition", ads.defaultMrecPosition);
  readUnits(in, ads);
  readLoading(in, ads);
  readConsent(in, ads);
  return ads;
}

AdBreakSettings readAdBreak(const Fields& in) {
  AdBreakSettings times;
  in.readSeconds("timeBeforeLoad", times.timeBeforeLoad);
  in.readSeconds("LoadingTime", times.LoadingTime);
  in.readSeconds("timeafterLoad", times.timeafterLoad);
  return times;
}

std::string readName(const data::Node& node) {
  std::string name = node.text();
  // A missing name has no default to fall back on, so an empty text is reported against its node.
  if (name.empty()) node.expected("a text that is not empty");
  return name;
}

std::string readWebAddress(const data::Node& node) {
  std::string address = node.text();
  if (!address.starts_with("https://") && !address.starts_with("http://")) node.expected("a web address");
  return address;
}

StoreSettings readStore(const data::Node& map) {
  StoreSettings store{.applicationId = readName(map["applicationId"]),
                      .publisher = readName(map["publisher"]),
                      .webPage = readWebAddress(map["webPage"]),
                      .privacyPolicy = readWebAddress(map["privacyPolicy"]),
                      .referrerSource = readName(map["referrerSource"])};
  for (const data::Node& game : map["promotions"].list()) {
    // Promotions keep the order of the file, and each needs an id, a title and an icon.
    store.promotions.push_back({readName(game["id"]), readName(game["title"]), readName(game["icon"])});
  }
  return store;
}

}  // namespace

Settings::Settings() : Settings(data::load("settings.yaml")) {}

Settings::Settings(const data::Node& file)
    : ads(readAds({file["ads"]})), adBreak(readAdBreak({file["adBreak"]})), store(readStore(file["store"].required())) {
  // No list of keys is handed over, so the reads above are what makes a key known. This must
  // therefore come after all of them, and a new key in the file needs a read as well.
  file.refuseUnknownKeys();
}

}  // namespace brindlemoor
