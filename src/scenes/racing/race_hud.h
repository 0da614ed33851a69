#pragma once

#include "scenes/racing/course.h"

namespace brindlemoor::animal {
class PlayerInput;
}

// The buttons and gauges of races and jump courses.

namespace brindlemoor::scenes {

/// A hidden screen with the two steering buttons on it.
struct Reins {
  explicit Reins(std::string name);

  ui::Canvas& canvas;
  ui::Button &left, &right;
};

/// Reins with a jump button for either thumb, which between them drive a horse that runs by itself.
struct RidingControls : Reins {
  enum class Steering { Gentle, Sharp };

  RidingControls(scene::Object& horse, Steering steering);

  ui::Button &jump, &secondJump;
  animal::PlayerInput& input;
};

/// A control button with a pointer area, which also takes a key that has been down since before it was shown.
ui::Button& addHoldButton(theme::Node parent, std::string name, ui::Sprite disc, const theme::Place& place,
                          const std::vector<input::Key>& keys);
/// Tells `call` when such a button goes down and when it comes up.
void whileHeld(ui::Button& button, const std::function<void(bool held)>& call);

/// The zones of a course's `lesson` entries, `width` across. Each hands over its buttons with a line about them, while
/// the horse runs on. `third` is the word for the remaining button.
void addLessons(const LevelBuilder& level, const Course& course, float width, const RidingControls& controls,
                std::string_view thirdWord, ui::Button& third);

/// A card under the coins that reads "count / total".
struct Tally {
  Tally(theme::Node parent, const std::string& emoji, const std::string& caption);

  scene::Object& card;
  ui::Text &count, &total;
};

/// A hidden clock under the banner. Its text is its only child.
scene::Object& addClock(theme::Node parent);
/// Large words across the screen, shown while `isShown` holds and the level's buttons are up.
void addAnnouncement(const LevelBuilder& level, std::string words, std::function<bool()> isShown);

}  // namespace brindlemoor::scenes
