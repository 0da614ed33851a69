#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace brindlemoor {

/// The one road from a rewarded feature to the ad driver. It lets one request run at a time.
class WatchVideo {
 public:
  /// Runs `videoWatchedCallback` when the ad closes after its reward, `videoNotWatchedCallback` at once when no ad
  /// is ready, and neither when a ready ad ends without a reward or another request is under way.
  /// The placement is the name of the analytics event of an earned reward.
  static void WatchRewardedVideo(std::string_view placement, scene::Action videoWatchedCallback,
                                 scene::Action videoNotWatchedCallback);

  /// These two free the gate and then run the stored callback of their kind.
  static void VideoWatched();
  static void VideoNotWatched();
  static void ClearCallbacks();

  /// A request is under way.
  static bool isShowing();
};

}  // namespace brindlemoor
