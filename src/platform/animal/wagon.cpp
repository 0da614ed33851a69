#include "platform/animal/wagon.h"

#include "platform/animal/animal.h"
#include "platform/physics/physics.h"

namespace brindlemoor::animal {
namespace {

/// The shafts let the horse turn this far from the line of the wagon.
constexpr float widestAngle = 35;
constexpr float teleportDistance = 3;

}  // namespace

void Rider::onEnable() {
  if (figure) figure->setActive(true);
}

void Rider::onDisable() {
  if (figure && !enabled()) figure->setActive(false);
}

void PullingHorses::onEnable() {
  if (!horse) horse = object().child(0);
  const Ref<Animal> animal = horse->get<Animal>();
  if (!animal) return;
  freeTurnSpeed = std::exchange(animal->turnSpeed, turnSpeed);
  animal->canJump = false;
}

void PullingHorses::onDisable() {
  const Ref<Animal> animal = horse ? horse->get<Animal>() : nullptr;
  if (!animal) return;
  animal->turnSpeed = freeTurnSpeed;
  animal->canJump = true;
}

void WagonController::onEnable() {
  if (!horses && object().parent()) horses = object().parent()->getInChildren<PullingHorses>();
  lastHitch.reset();
}

void WagonController::onLateFrame() {
  if (!horses || !horses->isLive() || !horses->horse) return;
  const Pose hitch = horses->horse->pose();
  if (!lastHitch) {
    if (const auto body = horses->horse->get<physics::CharacterController>()) body->ignore(object());
  } else if (hitch.position == lastHitch->position && hitch.rotation == lastHitch->rotation) {
    return;
  }
  const bool cut = !lastHitch || glm::distance(hitch.position, lastHitch->position) > teleportDistance;
  lastHitch = hitch;

  // An axle cannot slide sideways, so it heads straight for wherever the horse has gone.
  const Vec3 before = object().position();
  const float horseYaw = math::yawOf(hitch.rotation * math::forward);
  const float angle = cut ? 0 : math::deltaAngle(horseYaw, math::yawOf(hitch.position - before));
  const auto follow = [&](float angle) {
    const Vec3 heading = math::heading(horseYaw + std::clamp(angle, -widestAngle, widestAngle));
    standAt(hitch.position - heading * shaftLength, heading, hitch.position.y);
    return heading;
  };
  Vec3 heading = follow(angle);
  // On a tight corner it swings wide of a fence or a wall rather than cut through it. Pushed along its shafts, as
  // when a corner of the bed meets a wall, a turn of the shafts barely moves it, so it tries a turn either way that
  // would move the corner as far, and keeps the one that frees it more.
  Vec3 push = cut ? Vec3{} : physics::separation(object(), physics::Against::Obstacles);
  for (int tries = 0; tries < 3 && push != Vec3{}; ++tries) {
    const float current = math::deltaAngle(horseYaw, math::yawOf(heading));
    const float aimed = math::deltaAngle(horseYaw, math::yawOf(hitch.position - (object().position() + push)));
    const float turn = std::max(std::abs(aimed - current), math::degrees(glm::length(push) / (trackWidth / 2)));
    float best = 0;
    Vec3 bestPush = push;
    for (const float side : {-1.0f, 1.0f}) {
      follow(current + side * turn);
      const Vec3 left = physics::separation(object(), physics::Against::Obstacles);
      if (glm::length(left) < glm::length(bestPush)) std::tie(best, bestPush) = std::tuple(side, left);
    }
    heading = follow(current + best * turn);
    if (best == 0) break;
    push = bestPush;
  }

  const float rolled = cut ? 0 : glm::dot(object().position() - before, heading);
  for (const Ref<scene::Object>& wheel : wheels) {
    if (wheel) wheel->rotate({math::degrees(rolled / wheelRadius), 0, 0});
  }
}

void WagonController::standAt(Vec3 axle, Vec3 heading, float hitchHeight) {
  constexpr float reach = 0.5f;
  const float level = physics::groundHeight({axle.x, std::max(hitchHeight, object().position().y), axle.z}, reach);
  const Vec3 halfTrack = glm::cross(math::up, heading) * (trackWidth / 2);
  Vec3 left = axle - halfTrack, right = axle + halfTrack;
  // A wheel that overhangs the edge of a bridge does not drop to the river.
  for (Vec3* wheel : {&left, &right}) {
    wheel->y = std::max(physics::groundHeight({wheel->x, level, wheel->z}, reach), level - reach / 2);
  }
  const Vec3 middle = (left + right) / 2.0f;
  const Vec3 ahead = heading * shaftLength + math::up * (hitchHeight - middle.y);
  object().setPose({middle, math::lookRotation(ahead, glm::cross(ahead, right - left))});
}

}  // namespace brindlemoor::animal
