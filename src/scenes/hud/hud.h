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

/// Where the round buttons of the right thumb lie: the jump in the corner, and the others in rings about it, each with
/// room for its caption and its key.
namespace thumb {
inline const theme::Place jump = theme::bottomRight(170, 170).sized(200);
inline const theme::Place sprint = theme::bottomRight(425, 118).sized(172);
inline const theme::Place attack = theme::bottomRight(170, 440).sized(192);
inline const theme::Place thunder = theme::bottomRight(410, 345).sized(144);
inline const theme::Place whirlwind = theme::bottomRight(635, 275).sized(144);
/// A task's button: between Sprint and Jump, above the special attacks while they are out, and in the corner while
/// there is no Jump.
inline const theme::Place action = theme::bottomRight(420, 390).sized(210);
inline const theme::Place actionBesideSpecials = theme::bottomRight(665, 520).sized(210);
inline const theme::Place actionAlone = theme::bottomRight(170, 170).sized(210);
}  // namespace thumb

/// A round button with a caption, and optionally a key that stands for it.
ui::Button& addControlButton(theme::Node parent, std::string name, ui::Sprite disc, const theme::Place& place,
                             std::vector<input::Key> keys = {});
/// Shows on a button the first of the keys that stand for it, on a cap at its top left corner.
void addKeyCap(ui::Button& button);
/// A hidden hand that bobs above a place and points at it.
scene::Object& addPointingHand(theme::Node parent, const theme::Place& target);

// The parts of `addHud`.
void addControls(Hud& hud, GameManager& driver);
void addPlayPanels(Hud& hud, GameManager& driver);
void addResultPanels(Hud& hud, GameManager& driver);
void addNotices(GameManager& driver);

}  // namespace brindlemoor::scenes
