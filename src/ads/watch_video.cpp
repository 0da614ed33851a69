/*
 * Lets one rewarded request at a time through to the ad manager. The callbacks wait in a shared
 * gate, while the facts about one request travel with the two handlers given to the manager. The
 * reward handler only notes the reward; the close handler then decides which callback runs and
 * frees the gate.
 */
#include "ads/watch_video.h"

#include "ads/ad_manager.h"
#include "platform/analytics/analytics.h"

namespace brindlemoor {
namespace {

struct Gate {
  scene::Action currentVideoWatchedCallback;
  scene::Action currentVideoNotWatchedCallback;
  bool isShowing = false;
};

struct Request {
  std::string placement;
  bool wasReady = false;
  bool rewardEarned = false;
};

const scene::RunState<Gate> gate;

// After the close this grants nothing: by then the stored callbacks belong to a later request, if to any.
void onReward(Request& request, const adverts::Reward& reward) {
  log::info("Reward earned: {} {}", reward.amount, reward.type);
  request.rewardEarned = true;
  analytics::logEvent(request.placement);
  log::info("{}", request.placement);
}

void onClosed(const Request& request) {
  if (request.rewardEarned) {
    WatchVideo::VideoWatched();
  } else if (request.wasReady) {
    // A ready ad that closed without a reward runs neither callback, but the gate must still be
    // freed or later requests would be ignored.
    WatchVideo::ClearCallbacks();
  } else {
    WatchVideo::VideoNotWatched();
  }
}

}  // namespace

void WatchVideo::WatchRewardedVideo(std::string_view placement, scene::Action videoWatchedCallback,
                                    scene::Action videoNotWatchedCallback) {
  if (gate->isShowing) return;
  // The gate has not been taken yet, so there is nothing to free on this path.
  if (!AdManager::Instance) return videoNotWatchedCallback();

  *gate = {std::move(videoWatchedCallback), std::move(videoNotWatchedCallback), true};
  // Readiness is noted before the show call, so that onClosed can tell an ad that was cut short
  // from one that was never there.
  const auto request =
      std::make_shared<Request>(Request{std::string(placement), AdManager::Instance->IsRewardedReady()});
  AdManager::Instance->ShowRewardedAd(
      placement, [request](const adverts::Reward& reward) { onReward(*request, reward); },
      [request] { onClosed(*request); });
}

// The exchange empties the gate before the callback runs, so the callback may start another
// request at once.
void WatchVideo::VideoWatched() { std::exchange(*gate, {}).currentVideoWatchedCallback(); }

void WatchVideo::VideoNotWatched() { std::exchange(*gate, {}).currentVideoNotWatchedCallback(); }

void WatchVideo::ClearCallbacks() { *gate = {}; }

bool WatchVideo::isShowing() { return gate->isShowing; }

}  // namespace brindlemoor
