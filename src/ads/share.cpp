/*
 * Opens the device's share sheet with the subject and body, two frame ends after the request.
 */
#include "ads/share.h"

#include "platform/device/device.h"

namespace brindlemoor {

void Share::andriosTxtsharing() { startRoutine(shareText()); }

scene::Routine Share::shareText() {
  co_await endOfFrame();
  co_await endOfFrame();
  device::share({.subject = subject, .title = "TITLE", .text = body, .chooserTitle = "Share Via"});
}

}  // namespace brindlemoor
