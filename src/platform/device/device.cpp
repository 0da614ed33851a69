/*
 * Carries every call of the device interface to the one live Host service. What the machine must
 * answer goes to a virtual method, while the foreground, gyroscope and quit flags are kept in Host
 * itself.
 */
#include "platform/device/device.h"

#include <utility>

#include "platform/device/host.h"

namespace brindlemoor::device {

void Host::setForeground(bool foreground) {
  // The new value is stored before the event is raised, so a handler that asks inForeground()
  // already gets it. A repeated report raises nothing.
  if (std::exchange(inForeground, foreground) != foreground) foregroundChanged(foreground);
}

void openLink(const std::string& url) { host().openLink(url); }

void share(const Share& message) { host().share(message); }

void keepAwake() { host().setKeepAwake(true); }

void allowSleep() { host().setKeepAwake(false); }

bool isOnline() { return host().isOnline(); }

// Keeps the answer, so on a device without a gyroscope rotationRate() stays at zero.
void enableGyroscope() { host().gyroscopeEnabled = host().startGyroscope(); }

bool gyroscopeEnabled() { return host().gyroscopeEnabled; }

Vec3 rotationRate() { return gyroscopeEnabled() ? host().rotationRate() : Vec3(); }

Date today() { return host().today(); }

void quit() { host().quitRequested = true; }

bool inForeground() { return host().inForeground; }

scene::Event<bool>& onForegroundChanged() { return host().foregroundChanged; }

bool isDevelopmentBuild() { return host().developmentBuild; }

}  // namespace brindlemoor::device
