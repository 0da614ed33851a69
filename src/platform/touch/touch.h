#pragma once

#include <string>
#include <string_view>

#include "platform/touch/stick.h"

/// The on-screen controls of a person on foot and of the cameras. A control that is hidden reads as released.
namespace brindlemoor::touch {

/// "Horizontal" and "Vertical" are the stick, in -1..1. "Mouse X" and "Mouse Y" are this frame's look, in units of
/// `degreesPerLookUnit`, positive to the right and up. Any other name reads 0.
float axis(std::string_view name);
/// For the buttons "Jump" and "Sprint".
bool held(std::string_view button);
bool pressed(std::string_view button);
bool released(std::string_view button);

inline constexpr float degreesPerLookUnit = 5;

/// Feeds "Horizontal" and "Vertical". The left and right keys turn the view instead of stepping sideways, so that a
/// keyboard alone can steer.
class Stick : public StickBase {
 public:
  /// Degrees per second by which a finger that pushes fully sideways also turns the view, so that one thumb can steer.
  float swing = 0;

 private:
  void onPush(Vec2 push, Source source) override;
  void onRelease() override;
};

/// Feeds "Mouse X" and "Mouse Y" from drags over its object's rectangle. Put it behind the other controls.
class LookArea : public scene::Component {
 public:
  float degreesPerCanvasUnit = 0.2f;

 private:
  void onCreate() override;
};

/// Feeds a named button from the `ui::Control` on its object, whose `keys` stand in for a finger. Without one, it adds
/// its own, with Space for "Jump" and Left Shift for "Sprint".
class Button : public scene::Component {
 public:
  explicit Button(std::string name) : name(std::move(name)) {}

 private:
  void onCreate() override;
  void onDisable() override;
  void setFingers(int count);

  std::string name;
  int fingers = 0;
};

}  // namespace brindlemoor::touch
