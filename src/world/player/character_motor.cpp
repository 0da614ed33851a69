/*
 * Moves a body by a velocity it works out itself and then corrects by how far the controller
 * really got. A step applies input, gravity and jumping, carries the body along with its platform,
 * moves it, and reads the ground normal and platform that `onHit` recorded during the move. Steps
 * run in physics steps or frames, as `useFixedUpdate` says. While `bounce` is set, physics steps
 * do nothing and frames push the body up and back. Platform speed is measured in physics steps,
 * from an anchor renewed at the end of a motor step while riding.
 */
#include "world/player/character_motor.h"

namespace brindlemoor {
namespace {

/// A jump asked for this long before landing still happens.
constexpr double jumpGrace = 0.2;

}  // namespace

void CharacterMotorC::onCreate() {
  controller = get<physics::CharacterController>();
  controller->hit.add(*this, &CharacterMotorC::onHit);
}

void CharacterMotorC::onPhysicsStep() {
  if (bounce) return;
  measurePlatform();
  if (useFixedUpdate) stepMotor();
}

void CharacterMotorC::onFrame() {
  const float delta = time::delta();
  // `stepMotor` divides by the frame time, so a frame of zero length must be skipped.
  if (!useFixedUpdate && delta > 0) stepMotor();
  if (!bounce) return;
  controller->move((object().rotation() * Vec3(0, boucingForce, -backForce) - Vec3(0, 10, 10) * delta) * delta);
}

void CharacterMotorC::onHit(const physics::ControllerHit& hit) {
  // Counts as ground only while the body moves down, and only if it faces further up than the
  // contacts before it, so the flattest one wins.
  if (hit.normal.y <= std::max(groundNormal.y, 0.0f) || hit.moveDirection.y >= 0) return;
  const Vec3 shift = hit.point - movement.lastHitPoint;
  // A contact within about 3 cm of the last one keeps the old normal, which holds it steady on an
  // edge.
  const bool standsStill = glm::dot(shift, shift) <= 0.001f && lastGroundNormal != Vec3{};
  groundNormal = standsStill ? lastGroundNormal : hit.normal;
  movingPlatform.hitPlatform = hit.object;
  movement.hitPoint = hit.point;
  movement.frameVelocity = {};
}

void CharacterMotorC::stepMotor() {
  const Vec3 wanted = applyGravityAndJumping(applyInput(movement.velocity));
  if (isRiding()) ridePlatform();

  // Pressed down, the body follows steps and slopes instead of hopping off them.
  Vec3 offset = wanted * time::delta();
  // At least a step's height, or as much as the level move, which is enough to follow a 45 degree
  // slope down.
  const float push = std::max(controller->stepOffset, glm::length(math::flat(offset)));
  if (grounded) offset.y -= push;

  // Taken after `ridePlatform`, so that being carried does not count as the body's own speed in
  // `keepVelocity`.
  const Vec3 before = object().position();
  // Cleared before the move, because `onHit` fills them in during it; a normal still zero
  // afterwards means no ground.
  movingPlatform.hitPlatform = nullptr;
  groundNormal = {};
  movement.collisionFlags = controller->move(offset);
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal = groundNormal;

  auto& platform = movingPlatform;
  if (platform.enabled && platform.hitPlatform && platform.hitPlatform != platform.activePlatform) {
    platform.activePlatform = platform.hitPlatform;
    platform.lastMatrix = platform.hitPlatform->matrix();
    platform.newPlatform = true;
  }
  // Must come before `landOrFall`, which may add platform speed to the velocity set here.
  keepVelocity(wanted, (object().position() - before) / time::delta());
  landOrFall(push);
  if (isRiding()) anchorToPlatform();
}

Vec3 CharacterMotorC::applyInput(Vec3 velocity) {
  if (!canControl) inputMoveDirection = {};
  Vec3 wanted = wantedVelocity();
  if (movingPlatform.enabled && movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
    // The platform's speed becomes part of the wanted speed, so the body drifts on with it in the
    // air.
    wanted = math::flat(wanted + movement.frameVelocity);
  }
  if (grounded) {
    // Tilts the wanted velocity along the slope and keeps its length: the inner product gives the
    // sideways axis, the outer one the way along the ground.
    wanted = math::normalized(glm::cross(glm::cross(math::up, wanted), groundNormal)) * glm::length(wanted);
  } else {
    // Leaves the acceleration limit to the level speed; `applyGravityAndJumping` takes the
    // vertical speed from `movement.velocity` again.
    velocity.y = 0;
  }
  if (grounded || canControl) {
    velocity += math::clampLength(wanted - velocity, GetMaxAcceleration(grounded) * time::delta());
  }
  if (grounded) velocity.y = std::min(velocity.y, 0.0f);
  return velocity;
}

Vec3 CharacterMotorC::wantedVelocity() const {
  if (grounded && TooSteep()) {
    const Vec3 downhill = math::normalized(math::flat(groundNormal));
    const Vec3 along = math::project(inputMoveDirection, downhill);
    // By default, pushing straight downhill gives (1 + 0.4) * 15 = 21, and straight uphill (1 -
    // 0.4) * 15 = 9, still downhill.
    return (downhill + along * sliding.speedControl + (inputMoveDirection - along) * sliding.sidewaysControl) *
           sliding.slidingSpeed;
  }
  const float slope = math::degrees(std::asin(std::clamp(math::normalized(movement.velocity).y, -1.0f, 1.0f)));
  return inputMoveDirection * MaxSpeedInDirection(glm::conjugate(object().rotation()) * inputMoveDirection) *
         (grounded ? movement.slopeSpeedMultiplier.evaluate(slope) : 1);
}

float CharacterMotorC::MaxSpeedInDirection(Vec3 direction) const {
  // The speeds lie on an ellipse.
  const float lengthwise = direction.z > 0 ? movement.maxForwardSpeed : movement.maxBackwardsSpeed;
  if (lengthwise <= 0 || movement.maxSidewaysSpeed <= 0) return 0;
  const float stretch = lengthwise / movement.maxSidewaysSpeed;
  // With 6 lengthwise and 3 sideways, an even diagonal lands on (0.89, 0.45), which stretches to a
  // length of 1.26 and gives a speed of about 3.8.
  const Vec2 onCircle = math::normalized(Vec2(direction.x, direction.z / stretch));
  return std::hypot(onCircle.x, onCircle.y * stretch) * movement.maxSidewaysSpeed;
}

Vec3 CharacterMotorC::applyGravityAndJumping(Vec3 velocity) {
  if (freezeGravity) return math::flat(velocity);
  if (bounce) return {};
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = jumping.never;
  } else if (jumping.lastButtonDownTime < 0) {
    // Stamped once per press, so a button held longer than `jumpGrace` before landing starts no
    // new jump.
    jumping.lastButtonDownTime = time::now();
  }

  const float pull = movement.gravity * time::delta();
  if (grounded) {
    velocity.y = std::min(velocity.y, 0.0f) - pull;
    jumping.holdingJumpButton = jumping.enabled && canControl && time::now() - jumping.lastButtonDownTime < jumpGrace;
    return jumping.holdingJumpButton ? takeOff(velocity) : velocity;
  }
  movement.velocity.y = std::min(movement.velocity.y, limitVelocityY);
  velocity.y = movement.velocity.y - pull;
  const double liftEnds = jumping.lastStartTime + jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight);
  // Cancels gravity along the jump while the button is held. With the defaults take-off speed is
  // about 4.47, so this lasts at most 4.1 / 4.47, or 0.92 s.
  if (jumping.jumping && jumping.holdingJumpButton && time::now() < liftEnds) velocity += jumping.jumpDir * pull;
  velocity.y = std::max(velocity.y, -movement.maxFallSpeed);
  return velocity;
}

Vec3 CharacterMotorC::takeOff(Vec3 velocity) {
  grounded = false;
  jumping.jumping = true;
  jumping.lastStartTime = time::now();
  jumping.lastButtonDownTime = jumping.never;
  jumping.jumpDir = math::slerp(math::up, groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
  velocity = math::flat(velocity) + jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
  // Also remembers the platform's speed in `frameVelocity`, from which `applyInput` goes on
  // drawing under `PermaTransfer`.
  if (takesPlatformSpeed()) velocity += movement.frameVelocity = movingPlatform.platformVelocity;
  object().sendMessage("OnJump");
  return velocity;
}

void CharacterMotorC::keepVelocity(Vec3 wanted, Vec3 made) {
  // Being pushed aside by a wall must not turn into speed along it.
  const Vec3 level = math::flat(wanted);
  const float squared = glm::dot(level, level);
  // Keeps the share of the wanted level speed that was really made: wanting 6 and making 3 leaves
  // 3, and being pushed back leaves 0.
  movement.velocity = level * (squared > 0 ? math::clamp01(glm::dot(made, level) / squared) : 0) + math::up * made.y;
  if (made.y >= wanted.y - 0.001f) return;
  if (made.y < 0) {
    // Sinking further than wanted, as the downward press causes, must not build up as falling
    // speed.
    movement.velocity.y = wanted.y;
  } else {
    jumping.holdingJumpButton = false;  // A ceiling has ended the climb.
  }
}

void CharacterMotorC::landOrFall(float push) {
  const bool onGround = groundNormal.y > 0.01f;
  // Goes on only when the state changes. `takeOff` has already cleared `grounded`, so a jump that
  // leaves the ground sends no "OnFall".
  if (std::exchange(grounded, onGround) == onGround) return;
  if (onGround) {
    jumping.jumping = false;
    if (takesPlatformSpeed()) startRoutine(shedPlatformSpeed());
    object().sendMessage("OnLand");
    if (playerLandingAnim) object().sendMessage("PlayLandingAnim");
  } else {
    if (takesPlatformSpeed()) movement.velocity += movement.frameVelocity = movingPlatform.platformVelocity;
    object().sendMessage("OnFall");
    // Takes back this step's downward press, which met no ground; otherwise the body would drop at
    // a ledge by at least a step's height.
    object().setPosition(object().position() + math::up * push);
  }
}

bool CharacterMotorC::isRiding() const {
  return movingPlatform.enabled && movingPlatform.activePlatform &&
         (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked);
}

bool CharacterMotorC::takesPlatformSpeed() const {
  return movingPlatform.enabled && (movingPlatform.movementTransfer == MovementTransferOnJump::InitTransfer ||
                                    movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer);
}

void CharacterMotorC::measurePlatform() {
  auto& platform = movingPlatform;
  if (!platform.activePlatform) platform.platformVelocity = {};
  if (!platform.enabled || !platform.activePlatform) return;
  const Mat4& matrix = platform.activePlatform->matrix();
  if (!std::exchange(platform.newPlatform, false)) {
    // The matrices' difference, applied to the anchor, is how far that point moved, so a turning
    // platform counts too. A new platform has no earlier matrix to compare, hence the skipped
    // first measurement.
    platform.platformVelocity =
        Vec3((matrix - platform.lastMatrix) * Vec4(platform.activeLocalPoint, 1)) / time::delta();
  }
  platform.lastMatrix = matrix;
}

void CharacterMotorC::ridePlatform() {
  const auto& platform = movingPlatform;
  const Vec3 carried = platform.activePlatform->toWorld(platform.activeLocalPoint) - platform.activeGlobalPoint;
  if (carried != Vec3{}) controller->move(carried);
  const Quat turned = platform.activePlatform->rotation() * platform.activeLocalRotation *
                      glm::conjugate(platform.activeGlobalRotation);
  // Just the yaw is passed on, so a tilting platform does not tip the body over.
  const float yaw = math::eulerAngles(turned).y;
  if (yaw != 0) object().setRotation(math::euler(0, yaw, 0) * object().rotation());
}

void CharacterMotorC::anchorToPlatform() {
  auto& platform = movingPlatform;
  // The centre of the capsule's lower sphere: with height 2, radius 0.5 and centre 0 it is at
  // -0.5.
  const float heel = controller->center.y - controller->height / 2 + controller->radius;
  platform.activeGlobalPoint = object().position() + math::up * heel;
  platform.activeLocalPoint = platform.activePlatform->toLocal(platform.activeGlobalPoint);
  platform.activeGlobalRotation = object().rotation();
  platform.activeLocalRotation = glm::conjugate(platform.activePlatform->rotation()) * object().rotation();
}

scene::Routine CharacterMotorC::shedPlatformSpeed() {
  // A new platform's speed is known only after two steps.
  if (movingPlatform.newPlatform) {
    const Ref<scene::Object> landedOn = movingPlatform.activePlatform;
    co_await physicsStep();
    co_await physicsStep();
    if (grounded && landedOn == movingPlatform.activePlatform) co_return;
  }
  movement.velocity -= movingPlatform.platformVelocity;
}

void CharacterMotorC::SetVelocity(Vec3 velocity) {
  grounded = false;
  movement.velocity = velocity;
  movement.frameVelocity = {};
  object().sendMessage("OnExternalVelocity", scene::Receiver::Required);
}

void CharacterMotorC::BounceUp(float force, float jtime, float bforce) {
  // A second knock-back during the first is ignored and changes neither its forces nor its end.
  if (bounce || stability) return;
  boucingForce = force;
  backForce = bforce;
  bounce = true;
  if (object().activeInHierarchy()) startRoutine(endBounceAfter(jtime));
}

scene::Routine CharacterMotorC::endBounceAfter(float duration) {
  co_await seconds(duration);
  bounce = false;
}

void Falling::onFrame() {
  // From rest, half a second at the default gravity gives a downward speed of 10.
  moveDirection.y -= gravity * time::delta();
  get<physics::CharacterController>()->move(moveDirection * time::delta());
}

}  // namespace brindlemoor
