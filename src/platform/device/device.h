#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/event.h"

/// The machine that the game runs on.
namespace brindlemoor::device {

/// Opens a web page or a store page in whatever the player uses for it.
void openLink(const std::string& url);

struct Share {
  std::string subject, title, text, chooserTitle;
  bool operator==(const Share&) const = default;
};
/// Offers plain text to other applications. On a desktop it goes to the clipboard.
void share(const Share& message);

void keepAwake();
/// Gives the screen's timeout back to the system's setting.
void allowSleep();

/// Whether there is a network, which says nothing of what can be reached through it.
bool isOnline();

void enableGyroscope();
/// False until it is switched on, and on a device that has none.
bool gyroscopeEnabled();
/// Radians a second about the device's axes; zero unless the gyroscope is enabled.
Vec3 rotationRate();

struct Date {
  int year = 2025;
  int dayOfYear = 100;  ///< 1 to 366.
  auto operator<=>(const Date&) const = default;
};
/// The local date.
Date today();

/// Ends the application after this frame.
void quit();

bool inForeground();
/// Raised with true on coming to the foreground, and with false on going to the background.
scene::Event<bool>& onForegroundChanged();

bool isDevelopmentBuild();

}  // namespace brindlemoor::device
