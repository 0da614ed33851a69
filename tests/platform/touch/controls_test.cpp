/*
 * Drives the on-screen controls with simulated fingers and keys, then reads the result from the
 * touch axes and buttons or from a horse being ridden. Controls are laid out on one hud canvas, so
 * switching off that object hides them all at once. Keys act through the controls, which is why
 * several tests hide the hud with keys still down and expect everything to be let go.
 */
#include "platform/animal/player_input.h"
#include "platform/render/camera.h"
#include "platform/touch/touch.h"
#include "platform/ui/ui.h"
#include "support/ground_test.h"

namespace brindlemoor {
namespace {

using input::Key;

class OnScreenControls : public GroundTest {
 protected:
  OnScreenControls() { ui::Canvas::onScreen(hud); }

  scene::Object& element(Vec2 position) {
    scene::Object& object = hud.addChild("control");
    ui::rectOf(object).setSize({300, 300}).setAnchoredPosition(position);
    return object;
  }
  // The share is a fraction of the control's box, and may go beyond 1 to give a point outside it.
  static Vec2 pixelOf(const scene::Component& control, Vec2 share = ui::anchor::center) {
    return ui::rectOf(control.object()).worldBox().at(share);
  }

  scene::Object& hud = scene::create("hud");
};

TEST_F(OnScreenControls, TwoFingersWalkAndLookAtOnceAndHidingLetsGo) {
  const auto& stick = element({-500, 0}).add<touch::Stick>();
  const auto& look = element({500, 0}).add<touch::LookArea>();
  pointerDown(pixelOf(stick), 1);
  pointerDown(pixelOf(look), 2);
  // A share of 2 is a whole box height above the top edge, yet the axis must stop at 1.
  pointerMove(pixelOf(stick, {0.5f, 2}), 1);
  pointerMove(pixelOf(look, {1, 0.5f}), 2);
  EXPECT_NEAR(touch::axis("Vertical"), 1, 0.001f);
  EXPECT_NEAR(touch::axis("Mouse X") * touch::degreesPerLookUnit, 30, 0.1f);
  step();
  // Looking reports movement, not position: with finger 2 still down but at rest, the next frame
  // reads 0.
  EXPECT_EQ(touch::axis("Mouse X"), 0);
  stick.object().setActive(false);
  EXPECT_EQ(touch::axis("Vertical"), 0);
}

TEST_F(OnScreenControls, KeysAloneWalkTurnAndSprintOnlyWhileTheControlsShow) {
  element({-500, 0}).add<touch::Stick>();
  element({500, 0}).add<touch::Button>("Sprint");
  keyDown(Key::W);
  keyDown(Key::D);
  EXPECT_EQ(touch::axis("Vertical"), 1);
  EXPECT_GT(touch::axis("Mouse X"), 0.2f);
  EXPECT_LT(touch::axis("Horizontal"), 0.01f);

  keyDown(Key::LeftShift);
  EXPECT_TRUE(touch::pressed("Sprint"));
  step();
  EXPECT_TRUE(touch::held("Sprint"));
  EXPECT_FALSE(touch::pressed("Sprint"));

  hud.setActive(false);
  step();
  EXPECT_TRUE(touch::released("Sprint"));
  EXPECT_EQ(touch::axis("Vertical"), 0);
  EXPECT_EQ(touch::axis("Mouse X"), 0);
}

class RidingControls : public OnScreenControls {
 protected:
  // The horse and rider members are built before this body runs, so the rider can be given its
  // controls here.
  RidingControls() {
    layLand(200);
    rider.joystick = element({-500, 0}).add<animal::Joystick>();
    rider.sprintButtons = {button({500, 200}, Key::LeftShift)};
    rider.jumpButtons = {button({500, -200}, Key::Space)};
  }

  ui::Button& button(Vec2 position, Key key) {
    ui::Button& made = element(position).add<ui::Button>();
    made.keys = {key};
    return made;
  }

  animal::Animal& horse = scene::create("horse").add<animal::Animal>();
  animal::PlayerInput& rider = horse.object().add<animal::PlayerInput>();
};

TEST_F(RidingControls, TheHorseGoesWhereTheStickPointsInTheViewAndStandsWhenTheyAreHidden) {
  // The view faces yaw 90, so its right is yaw 180, which is backwards in the world. The pitch of
  // 20 must not affect the heading.
  scene::create("camera").add<render::Camera>().object().rotate({20, 90, 0});
  keyDown(Key::D);
  keyDown(Key::LeftShift);
  run(3);
  EXPECT_THAT(horse.object().forward(), IsNear(-math::forward, 0.02f));
  EXPECT_NEAR(horse.groundSpeed(), 11, 0.01f);
  keyDown(Key::Space);
  EXPECT_TRUE(horse.isJumping());

  hud.setActive(false);
  run(2);
  EXPECT_EQ(horse.groundSpeed(), 0);
  EXPECT_FALSE(horse.isSprinting());
}

TEST_F(RidingControls, AStickHeldStillKeepsItsHeadingWhileTheViewSwingsByItselfAndAMovedOneTakesTheView) {
  scene::Object& view = scene::create("camera").add<render::Camera>().object();
  keyDown(Key::W);
  run(1);
  // The stick has not moved since W went down, so the heading stays 0 although the view now faces
  // 30.
  view.setRotation(math::euler(0, 30, 0));
  run(2);
  EXPECT_NEAR(math::yawOf(horse.object().forward()), 0, 1);

  // W and D together point 45 degrees right; the moved stick takes up the view's 30, giving 75.
  // With D up again, 30 is left.
  keyDown(Key::D);
  run(2);
  EXPECT_NEAR(math::yawOf(horse.object().forward()), 75, 1);
  keyUp(Key::D);
  run(2);
  EXPECT_NEAR(math::yawOf(horse.object().forward()), 30, 1);
}

TEST_F(RidingControls, WhatOthersWriteToTheJoystickSteersARacer) {
  // The stick has no forward share, yet the horse keeps its speed of 7: here the stick only turns
  // it.
  horse.alwaysForward = true;
  rider.joystick->Pressed = true;
  rider.joystick->axisValue = {-0.2f, 0};
  run(1);
  EXPECT_NEAR(math::yawOf(horse.object().forward()), -21, 1);
  EXPECT_EQ(horse.groundSpeed(), 7);
}

}  // namespace
}  // namespace brindlemoor
