#include "platform/animal/animal.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace brindlemoor::animal {
namespace {

constexpr float horseRadius = 0.6f, horseHeight = 2;
constexpr float gravity = 20, fastestFall = 40;
constexpr float acceleration = 9, braking = 16;
constexpr float longestStep = 1 / 50.0f;
/// How quickly a turn sets in, and how quickly the last of a turn to a direction is made up. Per second.
constexpr float turnResponse = 22, turnGain = 7;
/// The speed at which it turns half as fast as at a walk.
constexpr float wideTurnSpeed = 13;
constexpr float jumpPatience = 0.2f;
/// Even from a stand, a jump that is meant to go forward gets over a bar.
constexpr float slowestLeap = 5;
/// How much faster than it really gets along it may push against an obstacle.
constexpr float wastedSpeed = 2;
/// How far the muzzle is ahead of the origin, in radii of the body.
constexpr float muzzleReach = 2.2f;

}  // namespace

/// Moves every animal once all of a frame's orders are in, disabled ones too: they have yet to land and pull up.
class Animal::Legs : public scene::Service {
 public:
  std::vector<Ref<Animal>> animals;

 private:
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Navigation || time::delta() <= 0) return;
    std::erase_if(animals, [](const Ref<Animal>& animal) { return !animal; });
    const int steps = int(std::ceil(time::delta() / longestStep));
    for (std::size_t i = 0; i < animals.size(); ++i) {
      Animal& animal = *animals[i];
      if (!animal.object().activeInHierarchy()) continue;
      scene::guarded(&animal, [&] {
        for (int step = 0; step < steps; ++step) animal.advance(time::delta() / float(steps));
      });
    }
  }
};

void Animal::setMovementAxis(Vec3 newAxis) {
  axis = {std::clamp(newAxis.x, -1.0f, 1.0f), 0, math::clamp01(newAxis.z)};
  wantedYaw.reset();
  pace.reset();
}

void Animal::moveTowards(Vec3 worldDirection) {
  setMovementAxis({0, 0, glm::length(math::flat(worldDirection))});
  if (axis.z > 0) wantedYaw = math::yawOf(worldDirection);
}

void Animal::moveTowards(Vec3 worldDirection, float metresPerSecond) {
  moveTowards(math::normalized(math::flat(worldDirection)));
  pace = metresPerSecond;
}

void Animal::activateState(int id) {
  if (id != jumpStateId.ID) return log::warning("'{}' has no state {}", object().name(), id);
  if (isLive() && canJump) jumpAskedFor = jumpPatience;
}

float Animal::topSpeed() const {
  if (speedSets.empty() || speedSets.front().speeds.empty()) return 0;
  const std::vector<Speed>& gaits = speedSets.front().speeds;
  const Speed& gait = sprinting ? gaits.back() : gaits[std::clamp(speedIndex, 1, int(gaits.size())) - 1];
  return gait.vertical * gait.animator * stride * speedMultiplier;
}

void Animal::onCreate() {
  body = get<physics::CharacterController>();
  if (!body) body = object().add<physics::CharacterController>(horseRadius, horseHeight);
  scene::service<Legs>().animals.emplace_back(this);
}

void Animal::onDisable() {
  jumpAskedFor = 0;
  if (!object().activeInHierarchy()) halt();
}

void Animal::halt() {
  speed = turnRate = verticalSpeed = 0;
  setJumping(false);
}

void Animal::advance(float seconds) {
  if (!body->isLive()) return halt();
  const float displaced = glm::distance(object().position(), lastPosition);
  if (displaced > 2 * body->radius) halt();

  const bool isIdle = wantedSpeed() == 0 && jumpAskedFor <= 0 && !(isLive() && axis.x != 0);
  const bool isAtRest = speed == 0 && turnRate == 0 && !jumping;
  const bool isSettled = displaced == 0 && body->isGrounded() && object().up().y > 0.9999f;
  // A disabled animal at rest belongs to whoever carries it about.
  if (isIdle && isAtRest && (!isLive() || isSettled)) return;

  if (jumpAskedFor > 0 && !jumping && verticalSpeed > -gravity * jumpPatience) takeOff();
  jumpAskedFor -= seconds;
  travel(seconds, turn(seconds));
  lastPosition = object().position();
}

float Animal::wantedSpeed() const {
  if (!isLive()) return 0;
  const float full = pace ? *pace * speedMultiplier : topSpeed();
  if (alwaysForward) return full;
  if (!wantedYaw || axis.z == 0) return full * axis.z;
  // It collects itself for a sharp turn.
  const float facing = glm::dot(math::heading(*wantedYaw), object().forward());
  return full * axis.z * math::lerp(0.2f, 1.0f, 0.5f + 0.7f * facing);
}

float Animal::wantedTurnRate(float yaw) const {
  if (!isLive()) return 0;
  const float fastest = turnSpeed / (1 + speed / wideTurnSpeed) * (jumping ? 0.5f : 1);
  const float wanted = wantedYaw ? math::deltaAngle(yaw, *wantedYaw) * turnGain : axis.x * steerSpeed;
  return std::clamp(wanted, -fastest, fastest);
}

Vec3 Animal::turn(float seconds) {
  const float yaw = math::yawOf(object().forward());
  const float wanted = wantedTurnRate(yaw), before = turnRate;
  turnRate = math::lerp(turnRate, wanted, math::approach(turnResponse, seconds));
  if (wanted == 0 && std::abs(turnRate) < 0.5f) turnRate = 0;
  const float turned = (before + turnRate) / 2 * seconds;
  object().setRotation(math::angleAxis(yaw + turned, math::up));
  return math::heading(yaw + turned / 2);
}

void Animal::travel(float seconds, Vec3 heading) {
  const float speedBefore = speed, fallBefore = verticalSpeed, wanted = wantedSpeed();
  if (!jumping) speed = math::moveTowards(speed, wanted, (wanted > speed ? acceleration : braking) * seconds);
  verticalSpeed = std::max(verticalSpeed - gravity * seconds, -fastestFall);

  const Vec3 across = heading * ((jumping ? leapSpeed : (speedBefore + speed) / 2) * seconds);
  const Vec3 start = object().position();
  const Vec3 upward = math::up * ((fallBefore + verticalSpeed) / 2 * seconds);
  const Vec3 recoil = jumping ? Vec3{} : keepMuzzleOut(across, seconds);
  const physics::CollisionFlags touched = body->move(across + recoil + upward);

  if (touched.above) verticalSpeed = std::min(verticalSpeed, 0.0f);
  if (touched.below) {
    verticalSpeed = 0;
    setJumping(false);
  } else if (verticalSpeed < -gravity * jumpPatience && !jumping) {
    leapSpeed = speed;
    setJumping(true);
  }
  if (!jumping && (touched.sides || recoil != Vec3{}))
    glanceOff(across, math::flat(object().position() - start), seconds);
}

/// The body is one upright capsule, from which the head would reach into walls.
Vec3 Animal::keepMuzzleOut(Vec3 across, float seconds) const {
  const float scale = object().worldScale().y;
  const float reach = muzzleReach * body->radius * scale;
  const Vec3 chest = object().position() + math::up * (0.6f * body->height * scale);
  const float stepLength = glm::length(across);
  const auto wall = physics::raycast(chest, object().forward(), reach + stepLength, physics::Against::Obstacles);
  if (!wall || wall->normal.y > 0.3f) return {};
  const Vec3 outward = math::normalized(math::flat(wall->normal));
  const float depth = (reach + stepLength - wall->distance) * -glm::dot(object().forward(), outward);
  return outward * std::min(depth, -glm::dot(across, outward) + wastedSpeed * seconds);
}

void Animal::glanceOff(Vec3 wanted, Vec3 moved, float seconds) {
  const Vec3 heading = math::normalized(wanted);
  const float progress = std::max(glm::dot(moved, heading), 0.0f) / seconds;
  // Head on into a wall it gets nowhere, and comes to a stand instead of running on the spot.
  const float push = wastedSpeed * math::clamp01(progress / wastedSpeed);
  speed = math::moveTowards(speed, std::min(speed, progress + push), 2 * braking * seconds);
  // One that is only steered lines up with the rail by itself.
  constexpr float leastProgress = 0.1f, liningUp = 4;
  if (wantedYaw || progress < leastProgress) return;
  const float angle = math::deltaAngle(math::yawOf(heading), math::yawOf(moved));
  object().rotate({0, angle * math::approach(liningUp, seconds), 0});
}

void Animal::takeOff() {
  const Ref<JumpState> state = get<JumpState>();
  const JumpProfile profile = state ? state->activeProfile : JumpProfile{};
  verticalSpeed = std::sqrt(2 * gravity * std::max(jumpHeight * profile.heightMultiplier, 0.0f));
  if (wantedSpeed() > 0) speed = std::max(speed, slowestLeap * speedMultiplier);
  leapSpeed = speed * profile.forwardMultiplier;
  jumpAskedFor = 0;
  setJumping(true);
}

void Animal::setJumping(bool on) {
  if (std::exchange(jumping, on) == on) return;
  const Ref<animation::Animator> animator = get<animation::Animator>();
  if (animator && animator->hasParameter(animation::Animator::airborne)) {
    animator->setBool(animation::Animator::airborne, on);
  }
}

}  // namespace brindlemoor::animal
