#pragma once

#include <optional>
#include <string>

struct SDL_Window;

// Left to itself, Xlib ends the program when its connection breaks or an error comes that no one was ready for,
// which would lose what the frame had not yet saved. These let the game end in order instead.

namespace brindlemoor::device {

/// Before the video subsystem starts, so that its own handlers pass on to these. Forgets any earlier loss.
void watchForDisplayLoss();
/// Once the window exists: on its connection, a broken link no longer ends the program. Its other connections
/// still do, so after a loss the video subsystem must be left as it is, and no window can open in this process.
void watchForDisplayLoss(SDL_Window* window);
/// Whether the window can still be drawn on. Asks the display, so that a loss is known before drawing, rather than
/// met inside the graphics driver, which may not survive it.
bool displayIsThere();
/// Why the window can no longer be shown, if that has happened since `watchForDisplayLoss`.
std::optional<std::string> displayLoss();

}  // namespace brindlemoor::device
