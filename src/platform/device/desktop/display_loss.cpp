#include "platform/device/desktop/display_loss.h"

#include <mutex>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace brindlemoor::device {
namespace {

std::mutex mutex;
std::optional<std::string> loss;
Display* watched = nullptr;

void reportLoss(std::string reason) {
  const std::scoped_lock lock(mutex);
  if (!loss) loss = std::move(reason);
}

void onBrokenConnectionExit(Display*, void*) {}

int onBrokenConnection(Display*) {
  reportLoss("the connection to the display broke");
  // Xlib then calls the exit handler above, which returns; from then on its calls on this display do nothing.
  return 0;
}

// Errors that are expected, such as those of probing for a feature, are caught by handlers of their own first. Any
// other means the window or its drawing surface is gone, and nothing sound can follow on that display.
int onUnexpectedError(Display* display, XErrorEvent* error) {
  char text[128] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  reportLoss(
      fmt::format("the display refused request {}.{}: {}", int(error->request_code), int(error->minor_code), text));
  return 0;
}

}  // namespace

void watchForDisplayLoss() {
  {
    const std::scoped_lock lock(mutex);
    loss.reset();
  }
  XSetErrorHandler(onUnexpectedError);
  XSetIOErrorHandler(onBrokenConnection);
}

void watchForDisplayLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  watched = nullptr;
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    watched = info.info.x11.display;
    XSetIOErrorExitHandler(watched, onBrokenConnectionExit, nullptr);
  }
}

bool displayIsThere() {
  // Sends what is waiting and reads what has come, without waiting: a connection that has broken reports it so.
  if (watched && !displayLoss()) XEventsQueued(watched, QueuedAfterFlush);
  return !displayLoss();
}

std::optional<std::string> displayLoss() {
  const std::scoped_lock lock(mutex);
  return loss;
}

}  // namespace brindlemoor::device
