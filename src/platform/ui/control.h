#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/rect.h"

namespace brindlemoor::ui {

/// One finger, or the mouse, on a control. Pixels, y up.
struct Touch {
  int finger = 0;
  Vec2 position{};
  Vec2 start{};  ///< Where it went down.
  Vec2 delta{};  ///< How far it has moved since it was last reported.

  bool isKey() const { return finger < 0; }
};

/// An element that answers pointers within its rectangle, with or without a picture, and keeps them from what lies
/// behind. Several controls on one object all get its pointers.
class Control : public Element {
 public:
  bool interactable() const { return accepting; }
  void setInteractable(bool interactable) { accepting = interactable; }
  /// At least one finger or stand-in key holds it down.
  bool isHeld() const { return fingers > 0; }

  /// Each of these stands for a finger on it, but only while a click would reach it.
  std::vector<input::Key> keys;
  float pressedScale = 1;  ///< How large it is drawn while held.

 private:
  friend class PointerRouter;

  void onCreate() override { rect(); }
  void onEnable() override;
  void onDisable() override;
  virtual void onPress(const Touch&) {}
  virtual void onMove(const Touch&) {}
  /// Follows every press. `clicked` says that the finger was lifted over it while it could be used.
  virtual void onRelease(const Touch&, bool /*clicked*/) {}

  int fingers = 0;
  bool accepting = true;
};

/// Is clicked when a finger goes down and up on it, or one of its keys goes down. It is drawn smaller while held, and
/// grey while not interactable; its object's own scale is never touched.
class Button : public Control {
 public:
  Button() { pressedScale = 0.93f; }

  /// Runs both lists of actions, as a click does.
  void click();

  scene::Event<> onClick;    ///< What the scene bound. Runs first.
  scene::Event<> listeners;  ///< What code adds, removes and clears while the game runs.
  bool greysOut = true;

 private:
  void onPress(const Touch& touch) override;
  void onRelease(const Touch&, bool clicked) override;
};

/// Reports each finger that goes down on it until that finger is lifted, wherever it moves.
class PointerArea : public Control {
 public:
  scene::Event<const Touch&> onDown;
  scene::Event<const Touch&> onDrag;
  /// Follows every `onDown`: also when the area is hidden or disabled while it is held.
  scene::Event<const Touch&> onUp;

 private:
  void onPress(const Touch& touch) override { onDown(touch); }
  void onMove(const Touch& touch) override { onDrag(touch); }
  void onRelease(const Touch& touch, bool) override { onUp(touch); }
};

}  // namespace brindlemoor::ui
