/*
 * Runs a private X server for a test and works the game's window on it through xdotool. The
 * constructor points DISPLAY at that server, so it must finish before a window is opened.
 * findWindow must then run before click and the other calls that name the window, since it stores
 * the id they pass on.
 */
#include "support/desktop/virtual_display.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

namespace brindlemoor {

// With exec, Xvfb takes over the shell's process, so signals sent to server reach Xvfb itself. Its
// errors are dropped because the output must hold nothing but the display number.
VirtualDisplay::VirtualDisplay(const std::string& serverOptions)
    : server({"sh", "-c",
              fmt::format("exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset {} 2>/dev/null",
                          serverOptions)}) {
  // Until the newline arrives the number may be cut short, as "1" of "12".
  const auto hasNumber = [this] { return server.output().ends_with('\n'); };
  if (!eventually([&] { return hasNumber() || !server.isRunning(); }) || !hasNumber()) {
    throw std::runtime_error("Xvfb did not start");
  }
  setenv("DISPLAY", fmt::format(":{}", std::stoi(server.output())).c_str(), true);
  unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::findWindow() {
  // Without a window manager the game's is the only window that has a class.
  window = std::to_string(std::stol(xdotool({"search", "--sync", "--onlyvisible", "--class", "brindlemoor"})));
  xdotool({"windowfocus", "--sync", window});
}

void VirtualDisplay::click(Vec2 pixel) {
  const std::string geometry = xdotool({"getwindowgeometry", "--shell", window});
  const int height = std::stoi(geometry.substr(geometry.find("HEIGHT=") + 7));
  // X counts rows from the top: in a window 720 high, y 0 becomes 719 and y 719 becomes 0.
  const std::string x = std::to_string(int(pixel.x)), y = std::to_string(height - 1 - int(pixel.y));
  xdotool({"mousemove", "--window", window, x, y, "click", "1"});
}

void VirtualDisplay::kill() {
  server.signal(SIGKILL);
  server.wait();
}

void VirtualDisplay::resizeWindow(glm::ivec2 size) {
  xdotool({"windowsize", window, std::to_string(size.x), std::to_string(size.y)});
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Process tool(arguments);
  if (tool.wait() != 0) throw std::runtime_error(fmt::format("xdotool {} failed: {}", arguments[1], tool.output()));
  return tool.output();
}

}  // namespace brindlemoor
