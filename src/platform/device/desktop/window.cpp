/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the game's input and
 * shows finished frames. The order of the setup matters: hints and the first display watch come
 * before the video subsystem, context attributes before the window, and the second watch needs the
 * window's connection. Pointer positions are handed on in pixels with y running up, while SDL
 * counts down from the top. After the display is lost, frames are no longer swapped and closing
 * leaves SDL as it is.
 */
#include "platform/device/desktop/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "platform/device/desktop/display_loss.h"
#include "platform/log/log.h"

namespace brindlemoor::device {
namespace {

using input::Event;
using input::Key;

/// The keys that steer go by their place on the keyboard, the others by their letter.
Key keyOf(const SDL_Keysym& key) {
  // On a French keyboard the key in the place of W types Z, yet it still gives `Key::W`. A key
  // matched here does not reach the letters below.
  switch (key.scancode) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_R: return Key::R;
    default: break;
  }
  switch (key.sym) {
    case SDLK_c: return Key::C;
    case SDLK_n: return Key::N;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    default: return Key::None;
  }
}

Event fingerEvent(Event::Kind kind, const SDL_TouchFingerEvent& finger, Vec2 screen) {
  // Fingers are numbered from just above the mouse, so neither is taken for the other. The mask
  // makes SDL's 64-bit id fit an `int`.
  const int id = input::mouse + 1 + int(finger.fingerId & 0xffffff);
  // SDL gives fingers as fractions of the window: (0.25, 0.1) on 1280 by 720 pixels becomes (320,
  // 648).
  return {.kind = kind, .pointer = id, .position = Vec2(finger.x, 1 - finger.y) * screen};
}

void setHints(const Window::Options& options) {
  // Leaves Ctrl+C to end the program as usual, instead of arriving as a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL would otherwise hold the screen saver off from the start; here that is left to
  // `DesktopHost::setKeepAwake`.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without this a touch would come twice, as a finger and as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An earlier offscreen window has set this hint with override priority, which a later call with
  // default priority could not replace. At default priority, a driver chosen in the environment
  // still wins.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Left to itself SDL falls back on its offscreen driver, and the game would run unseen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "x11,wayland,KMSDRM",
                          options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Wayland's library prints a complaint of its own when it has nowhere to look for a display.
  if (!options.offscreen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
  }
}

}  // namespace

Window::Window(const Options& options) {
  setHints(options);
  watchForDisplayLoss();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // The renderer brings its own depth buffer and multisampling.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags);
  // A window that could not be made leaves `context` null too, so the one check below catches both
  // failures.
  if (window) watchForDisplayLoss(window);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) fail("OpenGL ES 3 is not available");

  // SDL enlarges a window that is below its minimum, so one asked for at 200 by 100 gets just that
  // as its minimum.
  SDL_SetWindowMinimumSize(window, std::min(320, options.size.x), std::min(180, options.size.y));
  SDL_GL_SetSwapInterval(options.waitsForDisplay && !options.offscreen);
  // Otherwise a held letter may bring up the system's choice of accents.
  SDL_StopTextInput();
}

Window::~Window() { close(); }

// The message is put together before `close`, whose SDL calls may replace the error text. The
// constructor calls this, and as no destructor runs for an object whose constructor throws, the
// cleanup has to happen here.
void Window::fail(const std::string& problem) {
  const std::string message = problem + " (" + SDL_GetError() + ")";
  close();
  throw std::runtime_error(message);
}

void Window::close() {
  // The video subsystem also has connections of its own to the display, which would end the program on closing.
  if (displayLoss()) return;
  // The context goes before the window it draws on. After a failed start either may be null.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<Event> Window::poll() {
  std::vector<Event> input;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) closed = true;
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event, input);
    handleInput(event, input);
  }
  // Asked after the events, since reading them may be what reveals the loss. The exchange lets the
  // warning out once, however often this is called afterwards.
  if (const auto loss = displayLoss(); loss && !std::exchange(lostDisplay, true)) {
    log::warning("The window is gone ({}); the game ends", *loss);
  }
  return input;
}

void Window::handleWindowEvent(const SDL_Event& event, std::vector<Event>& input) {
  minimised = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  // A key let go while another window has the focus is not reported here, and would otherwise stay
  // held.
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.push_back(Event::releaseAll());
}

void Window::handleInput(const SDL_Event& event, std::vector<Event>& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system repeats a held key; those repeats are dropped, so one press gives one key down.
      if (const Key key = keyOf(event.key.keysym); key != Key::None && !event.key.repeat) {
        input.push_back(event.type == SDL_KEYDOWN ? Event::keyDown(key) : Event::keyUp(key));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at = toPixels(event.button.x, event.button.y);
        input.push_back(event.type == SDL_MOUSEBUTTONDOWN ? Event::pointerDown(at) : Event::pointerUp(at));
      }
      break;
    case SDL_MOUSEMOTION:
      // Kept for the wheel, whose event is passed on with the last known mouse position.
      mousePosition = toPixels(event.motion.x, event.motion.y);
      input.push_back(Event::pointerMove(mousePosition));
      break;
    case SDL_MOUSEWHEEL: input.push_back(Event::wheel(event.wheel.preciseY, mousePosition)); break;
    case SDL_FINGERDOWN: input.push_back(fingerEvent(Event::Kind::PointerDown, event.tfinger, size())); break;
    case SDL_FINGERMOTION: input.push_back(fingerEvent(Event::Kind::PointerMove, event.tfinger, size())); break;
    case SDL_FINGERUP: input.push_back(fingerEvent(Event::Kind::PointerUp, event.tfinger, size())); break;
    default: break;
  }
}

Vec2 Window::toPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // Takes the middle of the point, turns y over and scales to pixels. With 640 by 360 points on
  // 1280 by 720 pixels, the top left point (0, 0) becomes (0.5, 359.5) and then (1, 719). The
  // `max` avoids dividing by zero.
  return Vec2(x + 0.5f, points.y - y - 0.5f) * size() / Vec2(glm::max(points, 1));
}

void Window::present() {
  // The graphics driver asks the display about the window on the way, and may not survive finding it gone.
  if (displayIsThere()) SDL_GL_SwapWindow(window);
}

Vec2 Window::size() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // At least 1 each way, so that callers may divide by it.
  return glm::max(pixels, 1);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  // SDL gives 0 when the rate is unknown, and `mode` stays zeroed if the query fails. Either way,
  // as for any rate below 24, the answer is 60.
  return mode.refresh_rate >= 24 ? mode.refresh_rate : 60;
}

}  // namespace brindlemoor::device
