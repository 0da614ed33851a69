/*
 * Declares the Linux desktop's host, whose own state is the link openers still running and the
 * gyroscope.
 */
#pragma once

#include "platform/device/host.h"

struct _SDL_Sensor;

namespace brindlemoor::device {

/// A Linux desktop. It needs a `Window` to be open.
class DesktopHost : public Host {
 public:
  ~DesktopHost() override;

  void onPhase(scene::Phase phase) override;
  void openLink(const std::string& url) override;
  void share(const Share& message) override;
  void setKeepAwake(bool awake) override;
  bool isOnline() override;
  bool startGyroscope() override;
  Vec3 rotationRate() override;
  Date today() override;

 private:
  // A child process that is yet to be collected, with its link for the warning if it fails.
  struct Opener {
    int process;
    std::string url;
  };

  std::vector<Opener> openers;
  _SDL_Sensor* gyroscope = nullptr;
};

}  // namespace brindlemoor::device
