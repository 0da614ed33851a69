#pragma once

#include "platform/ui/walk.h"

namespace brindlemoor::ui {

/// Everything that stops a click, as the screen is at one moment.
class Targets {
 public:
  struct Target {
    Shown shown;
    Box box;

    /// Whose controls get the click; without any, the object that blocks it.
    scene::Object& receiver() const { return shown.receiver ? *shown.receiver : *shown.object; }
  };

  Targets();

  /// The foremost at that pixel, or null.
  const Target* at(Vec2 pixel) const;
  /// Whether a click at that pixel would work the control.
  bool reaches(Vec2 pixel, const Control& control) const;
  std::optional<Vec2> pointOn(const Control& control) const;

  std::vector<Target> all;  ///< From the back to the front.
};

}  // namespace brindlemoor::ui
