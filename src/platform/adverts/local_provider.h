#pragma once

#include <array>
#include <atomic>

#include "platform/adverts/adverts.h"
#include "platform/worker/worker.h"

namespace brindlemoor::adverts {

struct Message;

/// How the local provider behaves, and a record of what it was asked. A switch counts from the next request.
struct Simulation {
  float loadSeconds = 0.2f;        ///< Change it between requests to have them answered out of order.
  std::optional<Error> loadError;  ///< Fails every load, and every refresh of a banner.
  std::optional<Error> showError;
  bool throws = false;         ///< Loading and showing throw.
  bool rewardsLate = false;    ///< The reward comes a second after the close.
  bool repeatsItself = false;  ///< The reward and the close are each sent twice.

  std::array<int, 6> loads{};  ///< Requests so far, by format.
  std::string lastUnitId;
  int shows = 0;
  std::atomic<int> liveAds = 0;  ///< Ads and views handed out and not yet destroyed.

  int loadsOf(Format format) const { return loads[int(format)]; }
};

/// Serves test cards about the game itself on the `Overlay`. It needs no network.
class LocalProvider : public Provider {
 public:
  LocalProvider(worker::Pacing pacing, std::shared_ptr<Simulation> simulation);

  std::string testUnitId(Format format) const override;
  void start(const Configuration& configuration, std::function<void()> onStarted) override;
  void load(Format format, const std::string& unitId, LoadAnswer answer) override;
  std::shared_ptr<BannerView> makeBannerView(Format size, const std::string& unitId, Position position) override;
  void setAppStateListener(std::function<void(AppState)> listener) override { appStateListener = std::move(listener); }
  void openInspector(std::function<void(std::optional<Error>)> answer) override;

  /// For the application, when its window is minimised or restored.
  void reportAppState(AppState state);

 private:
  class Ad;
  class View;

  void onPhase(scene::Phase phase) override;
  void noteLoad(Format format, const std::string& unitId);
  const Message& nextPitch();

  std::shared_ptr<Simulation> simulation;
  std::optional<Configuration> configuration;  ///< Set once started.
  std::function<void(AppState)> appStateListener;
  std::vector<std::weak_ptr<View>> views;
  std::size_t pitchesUsed = 0;
  worker::Worker worker;
};

}  // namespace brindlemoor::adverts
