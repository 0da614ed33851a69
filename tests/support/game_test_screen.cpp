/*
 * Finds buttons and texts as the interface reports them, and clicks with pointer events that each
 * run a frame. Both forms of click hand tapWhenFound a search for a point and differ only in that
 * search. canClick uses the search by name once, without waiting.
 */
#include <fmt/ranges.h>

#include "platform/ui/reach.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

constexpr float entranceSeconds = 2;

std::optional<Vec2> pointOfButton(std::string_view nameOrLabel) {
  std::optional<Vec2> foremost;
  for (const ui::ReachableButton& button : ui::reachableButtons()) {
    // Does not stop at the first match, so of several buttons with the same name or label the last
    // one listed wins.
    if (button.name == nameOrLabel || button.label == nameOrLabel) foremost = button.point;
  }
  return foremost;
}

std::string buttonsWithinReach() {
  std::vector<std::string> names;
  for (const ui::ReachableButton& button : ui::reachableButtons()) names.push_back(button.name);
  return fmt::format("within reach are {}", names);
}

}  // namespace

void GameTest::click(std::string_view nameOrLabel) {
  ASSERT_TRUE(tapWhenFound([nameOrLabel] { return pointOfButton(nameOrLabel); }))
      << "no click reaches '" << nameOrLabel << "'; " << buttonsWithinReach();
}

void GameTest::click(const ui::Control& control) {
  // The name is copied and the control held by a Ref because frames run during the wait, and the
  // control may be gone before the failure message is written.
  const std::string name = control.object().name();
  const Ref<const ui::Control> target = control;
  ASSERT_TRUE(tapWhenFound([&target] { return target ? ui::reachablePoint(*target) : std::nullopt; }))
      << "no click reaches '" << name << "'; " << buttonsWithinReach();
}

bool GameTest::tapWhenFound(const std::function<std::optional<Vec2>()>& findPoint) {
  // At 60 frames a second this allows about 120 searches, with a frame after each that finds
  // nothing.
  for (float waited = 0; waited < entranceSeconds; waited += frameSeconds) {
    const std::optional<Vec2> point = findPoint();
    if (!point) {
      step();
      continue;
    }
    // Noted before the press, since pointerDown runs a frame in which the button can move. If
    // something else is at the point afterwards, the release goes to the newly found point, or to
    // the old one if there is none.
    const Ref<scene::Object> pressed = ui::objectAt(*point);
    pointerDown(*point);
    // The finger follows a button that is still flying in.
    pointerUp(pressed == ui::objectAt(*point) ? *point : findPoint().value_or(*point));
    return true;
  }
  return false;
}

bool GameTest::canClick(std::string_view nameOrLabel) const { return pointOfButton(nameOrLabel).has_value(); }

bool GameTest::shows(std::string_view words) const {
  return std::ranges::any_of(ui::shownTexts(),
                             [words](const std::string& text) { return text.find(words) != text.npos; });
}

}  // namespace brindlemoor
