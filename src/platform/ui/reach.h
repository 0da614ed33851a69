#pragma once

// What a finger can reach on the screen as it is now. None of this needs a window.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace brindlemoor::ui {

/// What a click at that pixel lands on: the object of a control, else the one that blocks it, else nothing.
Ref<scene::Object> objectAt(Vec2 pixel);

/// A pixel at which a click would work that control; none when it is hidden, covered, locked or off the screen.
std::optional<Vec2> reachablePoint(const Control& control);

struct ReachableButton {
  Ref<Button> button;
  Vec2 point;
  std::string name;   ///< Of its object.
  std::string label;  ///< The texts shown on it, without tags and with spaces between.
};

class Targets;

/// Every button that a click would work, from the back to the front.
std::vector<ReachableButton> reachableButtons();
/// The same, for the screen as `targets` read it.
std::vector<ReachableButton> reachableButtons(const Targets& targets);

/// Every text that is shown on a screen canvas, without tags, from the back to the front.
std::vector<std::string> shownTexts();

}  // namespace brindlemoor::ui
