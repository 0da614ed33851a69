/*
 * Turns a queue of events into a picture of the keys and fingers that holds still for a frame.
 * send() only appends; the picture changes in the Input phase, where State drops what belonged to
 * the last frame and then applies events until one has to wait. The queries read that picture, and
 * tell a press from a hold by comparing keys with keysBefore.
 */
#include "platform/input/input.h"

#include <bitset>
#include <utility>

#include "platform/scene/service.h"

namespace brindlemoor::input {
namespace {

class State : public scene::Service {
 public:
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Input) return;
    forgetLastFrame();
    auto next = queue.begin();
    while (next != queue.end() && !mustWait(*next)) apply(*next++);
    queue.erase(queue.begin(), next);
  }

  std::vector<Event> queue;
  std::bitset<keyCount> keys, keysBefore;
  std::vector<Pointer> pointers;
  Vec2 mousePosition;
  float wheel = 0;

 private:
  void forgetLastFrame() {
    // Has to come before any event is applied: pressed(), released() and mustWait() all measure
    // change against this copy.
    keysBefore = keys;
    wheel = 0;
    // A lifted finger is listed for one whole frame and goes at the start of the next.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.released; });
    for (Pointer& pointer : pointers) {
      pointer.pressed = false;
      pointer.delta = {};
    }
  }

  Pointer* find(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
  }

  bool mustWait(const Event& event) {
    switch (event.kind) {
      case Event::Kind::KeyDown:
      // True if the key has already changed in this frame; a second change would hide the first
      // from the queries.
      case Event::Kind::KeyUp: return (keys ^ keysBefore)[int(event.key)];
      case Event::Kind::Wheel: return false;
      case Event::Kind::ReleaseAll: return keys != keysBefore || std::ranges::any_of(pointers, &Pointer::pressed);
      default: {
        const Pointer* pointer = find(event.pointer);
        // A finger that was just lifted also holds back a new touch with its id, which would
        // otherwise be merged into the old entry.
        return pointer && (pointer->pressed || pointer->released);
      }
    }
  }

  void apply(const Event& event) {
    switch (event.kind) {
      // Key::None never counts as held.
      case Event::Kind::KeyDown: keys[int(event.key)] = event.key != Key::None; break;
      case Event::Kind::KeyUp: keys[int(event.key)] = false; break;
      case Event::Kind::Wheel:
        wheel += event.notches;
        mousePosition = event.position;
        break;
      case Event::Kind::ReleaseAll: releaseAll(); break;
      default: applyToPointer(event);
    }
  }

  void applyToPointer(const Event& event) {
    if (event.pointer == mouse) mousePosition = event.position;
    if (Pointer* pointer = find(event.pointer)) {
      // Adds the way from the old position to the new, so several moves in one frame sum up: 10 to
      // 14 to 11 gives a delta of 1.
      pointer->delta += event.position - std::exchange(pointer->position, event.position);
      pointer->released = event.kind == Event::Kind::PointerUp;
    } else if (event.kind == Event::Kind::PointerDown) {
      // Only a press starts a finger. A move or lift with an unknown id adds none, though for the
      // mouse it still updates mousePosition.
      pointers.push_back({.id = event.pointer, .position = event.position, .start = event.position, .pressed = true});
    }
  }

  void releaseAll() {
    keys.reset();
    for (Pointer& pointer : pointers) {
      // A finger already lifted in this frame keeps its ordinary release and is not cancelled.
      if (!pointer.released) pointer.released = pointer.cancelled = true;
    }
  }
};

State& state() { return scene::service<State>(); }

float eitherHeld(Key one, Key other) { return held(one) || held(other) ? 1 : 0; }

}  // namespace

std::string_view nameOf(Key key) {
  constexpr std::string_view names[] = {"",  "W",     "A",     "S", "D", "C", "N", "↑",     "↓",  "←",
                                        "→", "Space", "Shift", "E", "F", "Q", "R", "Enter", "Esc"};
  static_assert(std::size(names) == keyCount);
  return names[int(key)];
}

bool held(Key key) { return state().keys[int(key)]; }

bool pressed(Key key) { return held(key) && !state().keysBefore[int(key)]; }

bool released(Key key) { return !held(key) && state().keysBefore[int(key)]; }

float axis(Axis which) {
  if (which == Axis::Horizontal) return eitherHeld(Key::D, Key::Right) - eitherHeld(Key::A, Key::Left);
  return eitherHeld(Key::W, Key::Up) - eitherHeld(Key::S, Key::Down);
}

// The span looks straight into the state, so it must not be kept past the next Input phase.
std::span<const Pointer> pointers() { return state().pointers; }

Vec2 mousePosition() { return state().mousePosition; }

float wheel() { return state().wheel; }

void send(const Event& event) { state().queue.push_back(event); }

std::vector<Event> takeQueued() { return std::exchange(state().queue, {}); }

}  // namespace brindlemoor::input
