#pragma once

#include "playtest/autoplayer/view.h"

namespace brindlemoor::playtest {

/// The autoplayer's fingers, and its only way to affect the game. What a turn does not hold again is let go.
class Hands {
 public:
  /// Taps a button, if there is one and a click reaches it now. Says whether it did.
  bool tap(const View::Button* button);
  void tap(Vec2 pixel);
  /// Keeps a finger on a button, if there is one.
  void hold(const View::Button* button);
  /// Keeps a finger on a joystick: x to the right and y ahead, at most 1 long.
  void push(const touch::StickBase& stick, Vec2 push);
  /// Keeps a finger on an area and slides it by that many pixels, starting afresh when it runs out of screen.
  void drag(ui::Control& area, Vec2 pixels);

  /// Lifts the fingers that this turn has not used.
  void endTurn();

  std::function<void(const View::Button&)> beforeTap;  ///< For onlookers.

 private:
  struct Finger {
    int id;
    Ref<ui::Control> control;
    Vec2 position;
    bool used = true;
  };

  /// The finger that holds a control; null in the turn in which it is put down, or if it cannot be.
  Finger* fingerOn(ui::Control& control);
  void moveTo(Finger& finger, Vec2 pixel);
  int freeFingerId() const;

  std::vector<Finger> fingers;
};

/// A pixel at which a click works a control, clear of the banners.
std::optional<Vec2> uncoveredPoint(const ui::Control& control);

}  // namespace brindlemoor::playtest
