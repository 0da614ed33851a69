#pragma once

#include "playtest/autoplayer/view.h"

namespace brindlemoor::playtest {

/// Looks for what no input may ever lead to: a NaN, a player outside the land, or a lock-out.
class Inspector {
 public:
  /// Call it after every frame; it looks twice a second. Answers with what is wrong, if anything is.
  std::optional<std::string> inspect();

 private:
  std::optional<std::string> findLockOut();
  bool hasWayOn() const;
  bool hasControls() const;

  double nextLook = 0;
  double lastWayOnAt = 0;  ///< When there last was something to press.
  double lastRunningAt = 0;
  double secondsWithoutControls = 0;  ///< Of play, the pauses left out.
  View view;
};

}  // namespace brindlemoor::playtest
