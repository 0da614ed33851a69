#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace brindlemoor::device {

/// A window whose OpenGL ES 3 context is current for as long as it lives. It may serve several applications in turn.
class Window {
 public:
  struct Options {
    std::string title = "Brindlemoor";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display and shows nothing.
    bool waitsForDisplay = true;
  };

  /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Handles what the system has reported since the last call, and returns what of it is input.
  std::vector<input::Event> poll();
  /// Shows what has been drawn.
  void present();

  /// In pixels.
  Vec2 size() const;
  int refreshRate() const;
  bool isMinimised() const { return minimised; }
  bool wasClosed() const { return closed; }
  /// The display went away, or took the window away: nothing more can be shown, and the game should end.
  bool hasLostDisplay() const { return lostDisplay; }

 private:
  void handleWindowEvent(const SDL_Event& event, std::vector<input::Event>& input);
  void handleInput(const SDL_Event& event, std::vector<input::Event>& input);
  /// From the system's coordinates, which run down from the top and may be coarser than pixels.
  Vec2 toPixels(int x, int y) const;
  [[noreturn]] void fail(const std::string& problem);
  void close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  Vec2 mousePosition;
  bool minimised = false;
  bool closed = false;
  bool lostDisplay = false;
};

}  // namespace brindlemoor::device
