#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace brindlemoor::physics {
class CharacterController;
}

namespace brindlemoor::animal {

/// One gait. The ground speed is `vertical * Animal::stride * animator`.
struct Speed {
  std::string name;
  float vertical = 1;
  float animator = 1;
};

/// Gaits from the slowest, which has index 1, to the fastest, which is the sprint.
struct SpeedSet {
  std::string name;
  std::vector<Speed> speeds;
};

/// Names a state for `Animal::activateState`.
struct StateId {
  int ID = 0;
};
inline constexpr StateId jumpStateId{2};

struct JumpProfile {
  std::string name = "Leap";
  float heightMultiplier = 1;
  float forwardMultiplier = 1;
};

/// How the animal on the same object jumps. One without it jumps by the default profile.
class JumpState : public scene::Component {
 public:
  JumpProfile activeProfile;
};

/// A four-legged walker that gathers speed through its gaits, turns in arcs, slides along obstacles and jumps. It moves
/// through the character controller on its object, and adds one of a horse's size if there is none. Disabled, it pulls
/// up and stands. Others may turn or teleport its object at any time.
class Animal : public scene::Component {
 public:
  /// Steers by x (-1 hard left, 1 hard right) and goes ahead by z (0..1), until told otherwise.
  void move(Vec3 direction) { setMovementAxis(direction); }
  void setMovementAxis(Vec3 axis);
  /// Turns to a direction of the world and goes that way, until told otherwise. Its length (0..1) sets the pace.
  void moveTowards(Vec3 worldDirection);
  /// The same at a ground speed of the caller's choosing, whatever the gait.
  void moveTowards(Vec3 worldDirection, float metresPerSecond);
  void stop() { setMovementAxis({}); }

  /// While on, it uses the fastest gait.
  void setSprint(bool on) { sprinting = on; }
  bool isSprinting() const { return sprinting; }
  /// Counts from 1; an index outside the set takes the nearest gait.
  void setCurrentSpeedIndex(int index) { speedIndex = index; }
  int currentSpeedIndex() const { return speedIndex; }
  /// A jump asked for just before landing still happens. An unknown ID logs a warning.
  void activateState(int id);

  /// Metres per second along its heading.
  float groundSpeed() const { return speed; }
  /// What it would reach at full pace in its present gait.
  float topSpeed() const;
  bool isJumping() const { return jumping; }

  /// The first set is the one in use. Trot 4 m/s, canter 7, gallop 11.
  std::vector<SpeedSet> speedSets{{"Ground", {{"Trot", 1}, {"Canter", 1.75f}, {"Sprint", 2.75f}}}};
  float stride = 4;  ///< Metres per second for each unit of a gait's vertical value.
  float speedMultiplier = 1;
  bool alwaysForward = false;  ///< Runs at full pace by itself, and is only steered.
  float turnSpeed = 240;       ///< Degrees per second at a walk; the arcs widen with speed.
  float steerSpeed = 110;      ///< Degrees per second when steered hard by the movement axis.
  float jumpHeight = 1.5f;
  bool canJump = true;

 private:
  class Legs;

  void onCreate() override;
  void onDisable() override;
  void advance(float seconds);
  void halt();
  /// Answers with the heading halfway through the turn.
  Vec3 turn(float seconds);
  void travel(float seconds, Vec3 heading);
  Vec3 keepMuzzleOut(Vec3 across, float seconds) const;
  float wantedSpeed() const;
  float wantedTurnRate(float yaw) const;
  void takeOff();
  void setJumping(bool on);
  void glanceOff(Vec3 wanted, Vec3 moved, float seconds);

  Ref<physics::CharacterController> body;
  Vec3 axis;
  std::optional<float> wantedYaw;
  std::optional<float> pace;
  int speedIndex = 2;
  bool sprinting = false;

  Vec3 lastPosition;
  float speed = 0;
  float turnRate = 0;
  float verticalSpeed = 0;
  float leapSpeed = 0;
  float jumpAskedFor = 0;  ///< Seconds for which the request still holds.
  bool jumping = false;
};

}  // namespace brindlemoor::animal
