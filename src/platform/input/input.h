#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

/// Keys and fingers as they are in this frame. Every press is held for at least one frame, however short it was.
namespace brindlemoor::input {

enum class Key { None, W, A, S, D, C, N, Up, Down, Left, Right, Space, LeftShift, E, F, Q, R, Return, Escape };
inline constexpr int keyCount = int(Key::Escape) + 1;

/// As a key cap shows it: "Space", "Shift", "E".
std::string_view nameOf(Key key);

bool held(Key key);
/// Went down in this frame.
bool pressed(Key key);
/// Went up in this frame.
bool released(Key key);

enum class Axis { Horizontal, Vertical };
/// -1, 0 or 1, from W A S D and the arrows; right and up are positive.
float axis(Axis which);

/// The id of the finger that the mouse stands for while its left button is down.
inline constexpr int mouse = 0;

/// A finger on the screen, in pixels from the bottom left corner.
struct Pointer {
  int id = mouse;
  Vec2 position;
  Vec2 delta;              ///< Since the last frame.
  Vec2 start;              ///< Where it came down.
  bool pressed = false;    ///< Its first frame; it is then at `start`.
  bool released = false;   ///< Its last frame, which is never its first.
  bool cancelled = false;  ///< Released because the game lost the input: this is no click.
};

/// The fingers that are down or were lifted in this frame, oldest first.
std::span<const Pointer> pointers();
/// Where the mouse was last seen, pressed or not.
Vec2 mousePosition();
/// Notches that the wheel turned in this frame; away from the player is positive.
float wheel();

/// What the window, a test or the autoplayer reports.
struct Event {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Wheel, ReleaseAll };

  Kind kind;
  Key key = Key::None;
  int pointer = mouse;
  Vec2 position;
  float notches = 0;

  static Event keyDown(Key key) { return {Kind::KeyDown, key}; }
  static Event keyUp(Key key) { return {Kind::KeyUp, key}; }
  static Event pointerDown(Vec2 at, int id = mouse) { return {Kind::PointerDown, Key::None, id, at}; }
  static Event pointerMove(Vec2 to, int id = mouse) { return {Kind::PointerMove, Key::None, id, to}; }
  static Event pointerUp(Vec2 at, int id = mouse) { return {Kind::PointerUp, Key::None, id, at}; }
  static Event wheel(float notches, Vec2 at) { return {Kind::Wheel, Key::None, mouse, at, notches}; }
  /// Lets go of every key and cancels every finger.
  static Event releaseAll() { return {Kind::ReleaseAll}; }
};

/// Queues an event for the next frame. One that would undo a change of that same frame waits for the frame after.
void send(const Event& event);
/// Removes and returns the queued events, for something that covers the game and takes its input.
std::vector<Event> takeQueued();

}  // namespace brindlemoor::input
