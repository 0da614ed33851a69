#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace brindlemoor::scene {

/// A countdown on game time, ticked every frame. It ends with its owner; this handle may be dropped.
class Timer {
 public:
  Timer() = default;

  /// Calls `onUpdate` each frame with the seconds gone by, and `onComplete` once when `duration` is over.
  static Timer start(Component& owner, float duration, std::function<void()> onComplete,
                     std::function<void(float)> onUpdate = {});

  bool isRunning() const;
  /// Ends it without its completion.
  void cancel();

 private:
  struct State;
  class Ticker;

  std::weak_ptr<State> state;
};

}  // namespace brindlemoor::scene
