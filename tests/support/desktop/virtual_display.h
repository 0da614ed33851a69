#pragma once

#include "platform/math/math.h"
#include "support/process.h"

namespace brindlemoor {

/// An X server of its own, on which this process and its children open their windows, with a real mouse and keyboard.
class VirtualDisplay {
 public:
  /// With more options for the server, such as "-extension GLX" to leave out what OpenGL needs.
  explicit VirtualDisplay(const std::string& serverOptions = "");

  /// Waits until the game's window shows, and gives it the keyboard.
  void findWindow();
  /// At a pixel of that window, counted from its bottom left like the game's own.
  void click(Vec2 pixel);
  /// By the names of X, such as "Escape" or "w".
  void keyDown(const std::string& key) { xdotool({"keydown", key}); }
  void keyUp(const std::string& key) { xdotool({"keyup", key}); }
  void resizeWindow(glm::ivec2 size);
  void setWindowShown(bool shown) { xdotool({shown ? "windowmap" : "windowunmap", window}); }
  /// Takes the window away, as another program may.
  void destroyWindow() { xdotool({"windowclose", window}); }
  /// Closes the game's connection, as the server does when told to drop a client.
  void disconnectWindow() { xdotool({"windowkill", window}); }
  /// Ends the server without warning, as when the player logs out.
  void kill();

 private:
  /// Runs it to its end and returns what it printed.
  std::string xdotool(std::vector<std::string> arguments);

  Process server;
  std::string window;
};

}  // namespace brindlemoor
