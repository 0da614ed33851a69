#pragma once

#include "platform/animal/animal.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"

// Ways of steering an animal other than by the joystick itself.

namespace brindlemoor {

namespace animal {
class Joystick;
}

/// A hold button that pushes the joystick sideways, more the longer it is held.
class SteeringButton : public scene::Component {
 public:
  enum class ButtonType { Left, Right };

  ButtonType buttonType = ButtonType::Left;
  float value = 0;
  float increaseSpeed = 1;  ///< Per second.
  float decreaseSpeed = 1;
  Ref<animal::Joystick> joy;

 protected:
  explicit SteeringButton(float fullPush) : fullPush(fullPush) {}
  void onCreate() override;
  void pressJoystick();

 private:
  void onFrame() override;

  float fullPush;
  bool isPressed = false;
};

class UIButtonFloatLR : public SteeringButton {
 public:
  UIButtonFloatLR() : SteeringButton(0.7f) {}

 private:
  void onCreate() override;
};

class UIButtonFloatLRRace : public SteeringButton {
 public:
  UIButtonFloatLRRace() : SteeringButton(0.2f) {}
};

/// Runs an animal ahead, and turns it for a moment at each click or by the gyroscope.
class AnimalButtonControl : public scene::Component {
 public:
  Ref<animal::Animal> animal;  ///< Its own object's unless set.
  Ref<ui::Button> leftButton, rightButton;
  bool useGyro = false;
  float gyroSensitivity = 2;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void turn(float direction);
  void StopTurning() { turnInput = 0; }

  float turnInput = 0;
};

/// Turns its own object by buttons, easing in and out of each turn.
class DragTurnHorse : public scene::Component {
 public:
  void TurnLeft() { targetTurn = -maxTurnValue; }
  void TurnRight() { targetTurn = maxTurnValue; }
  void StopTurning() { targetTurn = 0; }

  float turnSpeed = 100;  ///< Degrees per second.
  float turnSmooth = 2;   ///< Per second.
  float maxTurnValue = 1;

 private:
  void onFrame() override;

  float turnValue = 0;
  float targetTurn = 0;
};

/// Drives a horse by three hold buttons: run, left and right.
class KestrinController : public scene::Component {
 public:
  void SetRunning(bool run);
  void StartTurningLeft() { isTurningLeft = true; }
  void StopTurningLeft() { isTurningLeft = false; }
  void StartTurningRight() { isTurningRight = true; }
  void StopTurningRight() { isTurningRight = false; }

  Ref<animal::Animal> horse;
  float turnSpeed = 100;  ///< Degrees per second.
  bool isRunning = false;

 private:
  void onFrame() override;

  bool isTurningLeft = false;
  bool isTurningRight = false;
};

/// Keeps a horse going ahead while the keys turn it.
class KestrinControl : public scene::Component {
 public:
  void ActivateKestrinMode() { setGoing(true); }
  void StopKestrin() { setGoing(false); }

  Ref<animal::Animal> horse;
  float turnSpeed = 100;  ///< Degrees per second.
  bool isKestrinActive = false;

 private:
  void onFrame() override;
  void setGoing(bool going);
};

}  // namespace brindlemoor
