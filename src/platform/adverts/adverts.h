#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/service.h"

/// What the game asks of an advert network. Calls are made on the main thread and never block; answers and
/// notifications may come on any thread.
namespace brindlemoor::adverts {

enum class Format { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AppState { Background, Foreground };

struct Error {
  static constexpr int internal = 0, invalidRequest = 1, network = 2, noFill = 3;

  int code = internal;
  std::string text;
};

struct Reward {
  std::string type;
  double amount = 0;
};

/// What an impression earned.
struct Value {
  std::int64_t micros = 0;
  std::string currency;
};

/// One loaded advert, good for one show. Set its notifications before showing it.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool canShow() const = 0;
  /// Only the two rewarded formats ever call `onReward`.
  virtual void show(std::function<void(const Reward&)> onReward) = 0;
  /// Gives it back to the network; notifications already on their way still arrive.
  virtual void destroy() = 0;

  std::function<void()> onClosed;
  std::function<void(const Error&)> onFailed;
  std::function<void(const Value&)> onPaid;
};

/// A place on the screen that holds a banner or a medium rectangle. Set its notifications before loading it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void setPosition(Position position) = 0;
  virtual void destroy() = 0;

  /// These two also report each later refresh.
  std::function<void()> onLoaded;
  std::function<void(const Error&)> onLoadFailed;
  std::function<void(const Value&)> onPaid;
};

/// Stands for every emulator in a list of test devices.
inline constexpr const char* emulatorDeviceId = "emulator";

struct Configuration {
  std::vector<std::string> testDeviceIds;
  bool pauseGameDuringAds = true;
};

class Provider : public scene::Service {
 public:
  using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<Error>)>;

  /// The published unit id that serves test adverts of that format.
  virtual std::string testUnitId(Format format) const = 0;
  virtual void start(const Configuration& configuration, std::function<void()> onStarted) = 0;
  virtual void load(Format format, const std::string& unitId, LoadAnswer answer) = 0;
  virtual std::shared_ptr<BannerView> makeBannerView(Format size, const std::string& unitId, Position position) = 0;
  /// One listener at a time; an empty one unsubscribes.
  virtual void setAppStateListener(std::function<void(AppState)> listener) = 0;
  /// Answers when the inspector has been closed, or could not be opened.
  virtual void openInspector(std::function<void(std::optional<Error>)> answer) = 0;
};

}  // namespace brindlemoor::adverts
