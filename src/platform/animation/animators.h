#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace brindlemoor::animation {

class Animator;
class Socket;

/// Runs the animation phase of a frame: states, then sockets and inverse kinematics.
class Animators : public scene::Service {
 public:
  void add(Animator& animator);
  void add(Socket& socket);
  /// A different start for each model's clock, so that a herd does not breathe as one.
  float nextClock() { return 7.3f * float(clocksGiven++ % 64); }

 private:
  void onPhase(scene::Phase phase) override;

  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Socket>> sockets;
  int clocksGiven = 0;
};

}  // namespace brindlemoor::animation
