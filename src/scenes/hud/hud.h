#pragma once

#include "flow/level/game_manager.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::animal {
class Joystick;
}

namespace brindlemoor::scenes {

/// What levels need of the gameplay scene's interface, beyond what the level driver and `Controls` point to.
struct Hud {
  // Where to add things.
  Ref<scene::Object> markers;  ///< Shown only while the player's own camera has the view.
  Ref<scene::Object> gauges;   ///< Over the scene and under every panel, always shown.
  Ref<scene::Object> popups;   ///< For panels behind which the game runs on.
  Ref<scene::Object> pausing;  ///< For panels that stop time, and whatever must be pressed to start it again.

  Ref<scene::Object> horseControls, humanControls;
  Ref<animal::Joystick> joystick;
  Ref<ui::Button> sprint, jump, attack;
  std::array<Ref<ui::Button>, 2> specialAttacks;

  Ref<ui::Image> healthFill, foodFill, thirstFill;
};

/// Builds the whole interface of the gameplay scene and points the level driver at its pieces.
Hud addHud(GameManager& driver);

/// Where the round buttons of the right thumb lie.
namespace thumb {
inline const theme::Place jump = theme::bottomRight(165, 185).sized(210);
inline const theme::Place sprint = theme::bottomRight(395, 135).sized(185);
inline const theme::Place attack = theme::bottomRight(165, 425).sized(210);
inline const theme::Place thunder = theme::bottomRight(385, 345).sized(150);
inline const theme::Place whirlwind = theme::bottomRight(385, 535).sized(150);
inline const theme::Place action = theme::bottomRight(640, 330).sized(220);
}  // namespace thumb

/// A round button with a caption, and optionally a key that stands for it.
ui::Button& addControlButton(theme::Node parent, std::string name, ui::Sprite disc, const theme::Place& place,
                             std::vector<input::Key> keys = {});
/// A hidden hand that bobs above a place and points at it.
scene::Object& addPointingHand(theme::Node parent, const theme::Place& target);

// The parts of `addHud`.
void addControls(Hud& hud, GameManager& driver);
void addPlayPanels(Hud& hud, GameManager& driver);
void addResultPanels(Hud& hud, GameManager& driver);
void addNotices(GameManager& driver);

}  // namespace brindlemoor::scenes
