#pragma once

#include <optional>
#include <vector>

#include "platform/device/device.h"
#include "platform/scene/service.h"

namespace brindlemoor::device {

/// The service behind the functions of "device.h": one implementation for each kind of machine.
class Host : public scene::Service {
 public:
  virtual void openLink(const std::string& url) = 0;
  virtual void share(const Share& message) = 0;
  virtual void setKeepAwake(bool awake) = 0;
  virtual bool isOnline() = 0;
  /// Says whether there is one.
  virtual bool startGyroscope() = 0;
  virtual Vec3 rotationRate() = 0;
  virtual Date today() = 0;

  /// Raises `foregroundChanged` if it is a change.
  void setForeground(bool foreground);

  bool developmentBuild = false;
  bool gyroscopeEnabled = false;
  bool quitRequested = false;
  bool inForeground = true;
  scene::Event<bool> foregroundChanged;
};

/// A machine that exists only as settings and a record of what the game asked of it.
struct Simulation {
  Date date;
  bool online = true;
  std::optional<Vec3> gyroscope;  ///< Its rotation rate, if there is one.

  std::vector<std::string> openedLinks;
  std::vector<Share> shares;
  bool keptAwake = false;
};

class SimulatedHost : public Host {
 public:
  explicit SimulatedHost(std::shared_ptr<Simulation> machine) : machine(std::move(machine)) {}

  void openLink(const std::string& url) override { machine->openedLinks.push_back(url); }
  void share(const Share& message) override { machine->shares.push_back(message); }
  void setKeepAwake(bool awake) override { machine->keptAwake = awake; }
  bool isOnline() override { return machine->online; }
  bool startGyroscope() override { return machine->gyroscope.has_value(); }
  Vec3 rotationRate() override { return machine->gyroscope.value_or(Vec3()); }
  Date today() override { return machine->date; }

 private:
  std::shared_ptr<Simulation> machine;
};

inline Host& host() { return scene::service<Host>(); }

}  // namespace brindlemoor::device
