/*
 * Puts steering components on a horse or a joystick, feeds them keys, clicks or a gyroscope
 * reading and lets game time run. Results are read as joystick values, ground speed or change of
 * yaw. The turning tests compare degrees with rate times time, so a new turning rate shifts
 * several expected numbers.
 */
#include "world/player/drive_modes.h"

#include "platform/animal/joystick.h"
#include "scenes/theme/theme.h"
#include "support/ground_test.h"

namespace brindlemoor {
namespace {

using namespace scenes::theme;
using input::Key;

class DriveModes : public GroundTest {
 protected:
  DriveModes() { layLand(200); }

  /// How far the horse turns to the right in that time.
  float turnDuring(float seconds) {
    // Only the yaw at the start and at the end is compared, so a full circle in between would not
    // show.
    const float before = horse.object().euler().y;
    run(seconds);
    return math::deltaAngle(before, horse.object().euler().y);
  }

  animal::Animal& horse = objectAt({}).add<animal::Animal>();
  ui::Canvas& screen = addScreen("Controls");
};

TEST_F(DriveModes, AHoldButtonPushesTheJoystickUpToItsLimitAndLetsItFallBack) {
  auto& joystick = make<animal::Joystick>([](animal::Joystick& stick) { stick.takesInput = false; });
  auto& right = addGroup(screen, "Right", at(300, 0)).add<ui::PointerArea>();
  auto& left = addGroup(screen, "Left", at(-300, 0)).add<ui::PointerArea>();
  right.keys = {Key::Right};
  left.keys = {Key::Left};
  auto& sharp = right.object().add<UIButtonFloatLR>();
  sharp.buttonType = SteeringButton::ButtonType::Right;
  sharp.joy = joystick;

  keyDown(Key::Right);
  run(0.35f);
  EXPECT_TRUE(joystick.Pressed);
  // The push grows by about 1 a second: 0.35 after 0.35 s, but after 1.35 s it is held at the
  // limit of 0.7.
  EXPECT_NEAR(joystick.axisValue.x, 0.35f, 0.02f);
  run(1);
  EXPECT_EQ(joystick.axisValue.x, 0.7f);
  keyUp(Key::Right);
  run(0.75f);
  EXPECT_EQ(joystick.axisValue.x, 0);

  left.object().add<UIButtonFloatLRRace>().joy = joystick;
  keyDown(Key::Left);
  run(1);
  EXPECT_EQ(joystick.axisValue.x, -0.2f);
}

TEST_F(DriveModes, TwoQuickClicksTurnUntilTheFirstRunsOutAndTheGyroscopeOverrulesThem) {
  auto& control = horse.object().add<AnimalButtonControl>();
  control.rightButton = addButton(screen, "Right", at());
  step();
  control.rightButton->click();
  EXPECT_GT(turnDuring(0.2f), 10);
  control.rightButton->click();
  // By now 0.45 s have passed since the first click and 0.25 s since the second, which therefore
  // adds no time of its own.
  run(0.25f);
  EXPECT_LT(turnDuring(0.3f), 1);
  EXPECT_GT(horse.groundSpeed(), 5);

  control.destroy();
  machine().gyroscope = Vec3(0, -0.25f, 0);
  horse.object().add<AnimalButtonControl>().useGyro = true;
  run(0.3f);
  EXPECT_NEAR(turnDuring(1), -horse.steerSpeed / 2, 1);
}

TEST_F(DriveModes, DragTurningEasesInAndOut) {
  auto& drag = horse.object().add<DragTurnHorse>();
  drag.TurnLeft();
  // A steady climb to 100 degrees a second within 0.5 s averages 50 and gives 25 degrees; the next
  // 0.5 s at full rate gives 50.
  EXPECT_NEAR(turnDuring(0.5f), -25, 1.5f);
  EXPECT_NEAR(turnDuring(0.5f), -50, 1.5f);
  drag.StopTurning();
  EXPECT_NEAR(turnDuring(1), -25, 1.5f);
}

TEST_F(DriveModes, TheButtonDriveSprintsAndLeftWinsOverRight) {
  auto& drive = make<KestrinController>([this](KestrinController& each) { each.horse = horse; });
  drive.SetRunning(true);
  drive.StartTurningRight();
  drive.StartTurningLeft();
  EXPECT_NEAR(turnDuring(1.5f), -150, 2);
  EXPECT_GT(horse.groundSpeed(), 10);
  drive.SetRunning(false);
  drive.StopTurningLeft();
  // The right button was never let go, so it takes over, even with the horse standing still.
  EXPECT_NEAR(turnDuring(1), 100, 2);
  EXPECT_EQ(horse.groundSpeed(), 0);
}

TEST_F(DriveModes, TheKeysTurnAHorseOnlyWhileItIsKeptGoing) {
  auto& drive = make<KestrinControl>([this](KestrinControl& each) { each.horse = horse; });
  keyDown(Key::Right);
  EXPECT_EQ(turnDuring(1), 0);
  drive.ActivateKestrinMode();
  EXPECT_NEAR(turnDuring(1), 100, 2);
  EXPECT_GT(horse.groundSpeed(), 5);
  drive.StopKestrin();
  EXPECT_NEAR(turnDuring(1), 0, 0.01f);
  EXPECT_EQ(horse.groundSpeed(), 0);
}

}  // namespace
}  // namespace brindlemoor
