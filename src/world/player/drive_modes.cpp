/*
 * Several ways to steer an animal: held buttons that ramp a joystick's axis, taps or the gyroscope
 * that feed a turn input, and direct rotation by a smoothed value, by flags or by the horizontal
 * input axis. Ramps and rotations are scaled by the frame time, so their rates are per second.
 */
#include "world/player/drive_modes.h"

#include "platform/animal/joystick.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

namespace brindlemoor {
namespace {

void turnFor(scene::Object& object, float degreesPerSecond) {
  if (degreesPerSecond != 0) object.rotate({0, degreesPerSecond * time::delta(), 0});
}

}  // namespace

void SteeringButton::onCreate() {
  ui::PointerArea& area = object().getOrAdd<ui::PointerArea>();
  area.onDown.add(*this, [this](const ui::Touch&) {
    isPressed = true;
    pressJoystick();
  });
  area.onUp.add(*this, [this](const ui::Touch&) { isPressed = false; });
}

void SteeringButton::pressJoystick() {
  if (joy) joy->Pressed = true;
}

void SteeringButton::onFrame() {
  const float side = buttonType == ButtonType::Left ? -1 : 1;
  const float step = (isPressed ? increaseSpeed : decreaseSpeed) * time::delta();
  // Heads for minus `fullPush` on the left or plus on the right while held, then back to 0, each
  // at its own rate.
  value = math::moveTowards(value, isPressed ? side * fullPush : 0, step);
  if (!joy) return;

  // At rest, a button also lets go of what the other one has pushed.
  const float left = isPressed ? joy->axisValue.x : math::moveTowards(joy->axisValue.x, 0, step);
  // While this button has push of its own, that wins, even as it fades after release.
  joy->axisValue = {value * side > 0 ? value : left, 0};
}

void UIButtonFloatLR::onCreate() {
  // The base must still be called, as it hooks up the touch handlers.
  SteeringButton::onCreate();
  pressJoystick();
}

void AnimalButtonControl::onFirstFrame() {
  if (!animal) animal = get<animal::Animal>();
  if (leftButton) leftButton->listeners.add(*this, [this] { turn(-1); });
  if (rightButton) rightButton->listeners.add(*this, [this] { turn(1); });
  if (useGyro) device::enableGyroscope();
}

void AnimalButtonControl::turn(float direction) {
  turnInput = direction;
  after(0.3f, &AnimalButtonControl::StopTurning);
}

void AnimalButtonControl::onFrame() {
  if (useGyro && device::gyroscopeEnabled()) {
    // Replaces a tap's turn on each frame while the gyroscope is on.
    turnInput = std::clamp(device::rotationRate().y * gyroSensitivity, -1.0f, 1.0f);
  }
  animal->move({turnInput, 0, 1});
}

void DragTurnHorse::onFrame() {
  turnValue = math::moveTowards(turnValue, targetTurn, turnSmooth * time::delta());
  turnFor(object(), turnValue * turnSpeed);
}

void KestrinController::SetRunning(bool run) {
  isRunning = run;
  if (horse) horse->setSprint(run);
}

void KestrinController::onFrame() {
  if (!horse) return;
  horse->setMovementAxis({0, 0, isRunning ? 1 : 0});
  // Left wins if both flags are set.
  turnFor(horse->object(), isTurningLeft ? -turnSpeed : isTurningRight ? turnSpeed : 0);
}

void KestrinControl::setGoing(bool going) {
  // Without a horse it stays inactive, whatever was asked.
  isKestrinActive = going && horse;
  if (horse) horse->setMovementAxis({0, 0, going ? 1 : 0});
}

void KestrinControl::onFrame() {
  if (isKestrinActive && horse) turnFor(horse->object(), input::axis(input::Axis::Horizontal) * turnSpeed);
}

}  // namespace brindlemoor
