#pragma once

#include <limits>

#include "platform/math/curve.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// A general motor for a character controller: walking, slopes, jumps, moving platforms and knock-backs. It sends
/// "OnFall", "OnLand" and "OnJump" to the other components of its object.
class CharacterMotorC : public scene::Component {
 public:
  struct CharacterMotorMovement {
    float maxForwardSpeed = 6, maxSidewaysSpeed = 6, maxBackwardsSpeed = 6;
    math::Curve slopeSpeedMultiplier{{{-90, 1}, {0, 1}, {90, 0}}};  ///< By the slope's angle.
    float maxGroundAcceleration = 30, maxAirAcceleration = 20;
    float gravity = 10;
    float maxFallSpeed = 20;

    physics::CollisionFlags collisionFlags;
    Vec3 velocity;
    Vec3 frameVelocity;  ///< Taken along from the platform it has left.
    Vec3 hitPoint;
    Vec3 lastHitPoint{std::numeric_limits<float>::infinity(), 0, 0};
  };

  struct CharacterMotorJumping {
    static constexpr double never = -100;

    bool enabled = true;
    float baseHeight = 1;
    float extraHeight = 4.1f;  ///< While the button is held.
    float perpAmount = 0;      ///< How far a jump leans toward the ground's normal, 0..1.
    float steepPerpAmount = 0.5f;

    bool jumping = false;
    bool holdingJumpButton = false;
    double lastStartTime = 0;
    double lastButtonDownTime = never;
    Vec3 jumpDir = math::up;
  };

  /// What becomes of a platform's speed on leaving it: nothing, a push, a lasting drift, or riding on in the air.
  enum class MovementTransferOnJump { None, InitTransfer, PermaTransfer, PermaLocked };

  struct CharacterMotorMovingPlatform {
    bool enabled = true;
    MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;

    Ref<scene::Object> hitPlatform, activePlatform;
    Vec3 activeLocalPoint, activeGlobalPoint;
    Quat activeLocalRotation, activeGlobalRotation;
    Mat4 lastMatrix{1};
    Vec3 platformVelocity;
    bool newPlatform = false;
  };

  struct CharacterMotorSliding {
    bool enabled = true;
    float slidingSpeed = 15;
    float sidewaysControl = 1;
    float speedControl = 0.4f;
  };

  bool IsJumping() const { return jumping.jumping; }
  bool IsSliding() const { return grounded && sliding.enabled && TooSteep(); }
  bool IsTouchingCeiling() const { return movement.collisionFlags.above; }
  bool IsGrounded() const { return grounded; }
  bool TooSteep() const { return groundNormal.y <= std::cos(math::radians(controller->slopeLimit)); }
  Vec3 GetDirection() const { return inputMoveDirection; }
  /// For a direction in the body's own space.
  float MaxSpeedInDirection(Vec3 direction) const;
  float GetMaxAcceleration(bool onGround) const {
    return onGround ? movement.maxGroundAcceleration : movement.maxAirAcceleration;
  }
  float CalculateJumpVerticalSpeed(float height) const { return std::sqrt(2 * height * movement.gravity); }

  void SetControllable(bool controllable) { canControl = controllable; }
  /// Throws the body; something on its object must receive "OnExternalVelocity".
  void SetVelocity(Vec3 velocity);
  /// Knocks it up and back for `jtime` seconds.
  void BounceUp(float force, float jtime, float bforce);

  Vec3 inputMoveDirection;  ///< In the world, at most 1 long.
  bool inputJump = false;

  bool canControl = true;
  float limitVelocityY = 5;
  bool bounce = false;
  bool freezeGravity = false;
  bool stability = false;          ///< Refuses knock-backs.
  bool playerLandingAnim = false;  ///< Also sends "PlayLandingAnim" on landing.
  bool useFixedUpdate = true;
  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;

 private:
  void onCreate() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onHit(const physics::ControllerHit& hit);

  void stepMotor();
  Vec3 applyInput(Vec3 velocity);
  Vec3 wantedVelocity() const;
  Vec3 applyGravityAndJumping(Vec3 velocity);
  Vec3 takeOff(Vec3 velocity);
  void keepVelocity(Vec3 wanted, Vec3 made);
  void landOrFall(float push);

  bool isRiding() const;
  bool takesPlatformSpeed() const;
  void measurePlatform();
  void ridePlatform();
  void anchorToPlatform();
  scene::Routine shedPlatformSpeed();
  scene::Routine endBounceAfter(float duration);

  Ref<physics::CharacterController> controller;
  float boucingForce = 5, backForce = 5;
  bool grounded = true;
  Vec3 groundNormal, lastGroundNormal;
};

/// Pulls the character controller on its object down, ever faster.
class Falling : public scene::Component {
 public:
  float gravity = 20;
  Vec3 moveDirection;

 private:
  void onFrame() override;
};

class CharacterMotorMovement : public Falling {
 public:
  float speed = 6;
  float jumpSpeed = 8;
};

}  // namespace brindlemoor
