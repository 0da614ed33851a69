#include "platform/camera_rig/free_look.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/touch/touch.h"

namespace brindlemoor::camera_rig {
namespace {

constexpr float lowestPitch = -2, middlePitch = 10, highestPitch = 60;
constexpr float teleportDistance = 4;
constexpr float gallopSpeed = 11;
/// How closely it keeps up, per second. The slower height irons out jumps and bumps.
constexpr float levelFollow = 12, heightFollow = 5;
constexpr float restAfterDrag = 1.2f;
constexpr float lensRadius = 0.35f, groundClearance = 0.6f;
/// Nearer than this to the target, it rises by up to that much.
constexpr float closeUp = 2.5f, riseWhenClose = 0.8f;
/// Fences and bushes pass under the line of sight; only what is this close to it pulls the camera in.
constexpr float sightRadius = 0.2f;

float pitchAt(float height) {
  return height < 0.5f ? math::lerp(lowestPitch, middlePitch, 2 * height)
                       : math::lerp(middlePitch, highestPitch, 2 * height - 1);
}

}  // namespace

void FreeLook::onEnable() {
  snap();
  // Switched on during a frame, it is drawn before its first late frame.
  if (target) onLateFrame();
}

void FreeLook::onLateFrame() {
  if (!target) return;
  const float seconds = time::delta();
  if (!lastTarget || glm::distance(*lastTarget, target->position()) > teleportDistance) {
    cutTo(*target);
  } else if (seconds > 0) {
    readInput(seconds);
    follow(*target, seconds);
  }
  lastTarget = target->position();

  scene::Object& eye = camera ? *camera : object();
  place(eye, seconds);
  if (const Ref<render::Camera> view = eye.get<render::Camera>()) {
    view->fieldOfView = lens.fieldOfView;
    view->farClip = lens.farClipPlane;
  }
}

void FreeLook::cutTo(const scene::Object& followed) {
  xAxis.value = math::yawOf(followed.forward());
  pivot = followed.position();
  targetSpeed = 0;
  reach = 1;
  duck = 0;
  sinceDrag = restAfterDrag;
}

void FreeLook::readInput(float seconds) {
  const Vec2 drag =
      Vec2(touch::axis(xAxis.inputAxisName), touch::axis(yAxis.inputAxisName)) * touch::degreesPerLookUnit;
  xAxis.value += drag.x;
  yAxis.value = math::clamp01(yAxis.value - drag.y / (highestPitch - lowestPitch));
  sinceDrag = drag == Vec2{} ? sinceDrag + seconds : 0;
}

void FreeLook::follow(const scene::Object& followed, float seconds) {
  const Vec3 position = followed.position(), velocity = (position - *lastTarget) / seconds;
  // Solved for a target that moves evenly through the frame, so that the lag is the same at any frame rate.
  const Vec3 rate(levelFollow, heightFollow, levelFollow), lag = velocity / rate;
  pivot = position - lag + (pivot - *lastTarget + lag) * glm::exp(-rate * seconds);
  targetSpeed = math::lerp(targetSpeed, glm::length(math::flat(velocity)), math::approach(3, seconds));

  // It lets a target run at it without swinging round, or the stick would turn the target in circles.
  constexpr float fullSwingAngle = 55;
  const float angle = math::deltaAngle(xAxis.value, math::yawOf(followed.forward()));
  const float eagerness = math::inverseLerp(0, 0.7f * gallopSpeed, targetSpeed) *
                          math::smoothStep(165, 110, std::abs(angle)) *
                          math::smoothStep(restAfterDrag / 2, restAfterDrag, sinceDrag);
  xAxis.value += std::clamp(angle, -fullSwingAngle, fullSwingAngle) * math::approach(swingRate * eagerness, seconds);
}

FreeLook::Sight FreeLook::sightAt(float pitch) const {
  const Vec3 focus = pivot + math::up * lookHeight;
  Vec3 wanted = focus - math::euler(pitch, xAxis.value, 0) * math::forward * distance;
  // It rides up over a hill rather than closing in.
  if (const auto ground = physics::terrainHeight(wanted)) wanted.y = std::max(wanted.y, *ground + groundClearance);

  // The focus lags, and may have a corner between it and the target.
  const Vec3 anchor = *lastTarget + math::up * lookHeight;
  const float length = glm::distance(anchor, wanted);
  const auto wall =
      physics::sphereCast(anchor, sightRadius, wanted - anchor, length + lensRadius, physics::Against::Sight);
  return {focus, anchor, wanted, wall ? math::clamp01((wall->distance - lensRadius) / length) : 1};
}

void FreeLook::place(scene::Object& eye, float seconds) {
  // Under low branches it drops to look from beneath them, rather than close in on the target's head.
  constexpr float crampedDistance = 2.5f, duckRate = 3;
  const float pitch = pitchAt(yAxis.value);
  const Sight wanted = sightAt(pitch);
  float shouldDuck = 0;
  if (wanted.free * distance < crampedDistance && pitch > lowestPitch) {
    shouldDuck = sightAt(lowestPitch).free > wanted.free + 0.2f ? 1 : 0;
  }
  duck = seconds > 0 ? math::moveTowards(duck, shouldDuck, duckRate * seconds) : shouldDuck;
  const Sight sight = duck > 0 ? sightAt(math::lerp(pitch, lowestPitch, duck)) : wanted;

  reach = sight.free < reach ? sight.free : math::lerp(reach, sight.free, math::approach(2.5f, seconds));
  // The line of sight is thin; the lens is not, and must not graze a corner beside it.
  const auto isClear = [&](Vec3 at) {
    const Vec3 lens = at + glm::normalize(sight.focus - at) * lensRadius;
    return !physics::isBlocked(lens, lensRadius, physics::Against::Sight);
  };
  const auto lensAt = [&] { return math::lerp(sight.anchor, sight.eye, reach); };
  while (reach > 0 && !isClear(lensAt())) reach = std::max(0.0f, reach - 0.1f);
  // Pressed close, it looks down over the target's back rather than into it.
  Vec3 at = lensAt();
  const float closeness = 1 - math::clamp01(glm::distance(at, sight.anchor) / closeUp);
  if (const Vec3 risen = at + math::up * closeness * riseWhenClose; closeness > 0 && isClear(risen)) at = risen;
  // Someone who walks through the lens is looked over; an enemy's body stands well above its back.
  const auto isInBody = [&](Vec3 eyeAt) {
    return physics::isBlocked(eyeAt + glm::normalize(sight.focus - eyeAt) * lensRadius, lensRadius,
                              physics::Against::Everything);
  };
  for (int step = 0; step < 16 && isInBody(at); ++step) {
    const Vec3 higher = at + math::up * 0.25f;
    if (!isClear(higher)) break;
    at = higher;
  }
  // Under a roof or branches it cannot rise, and closes in past them instead.
  if (isInBody(at)) {
    for (float nearer = reach - 0.1f; nearer > 0; nearer -= 0.1f) {
      const Vec3 closer = math::lerp(sight.anchor, sight.eye, nearer);
      if (!isInBody(closer) && isClear(closer)) {
        at = closer;
        break;
      }
    }
  }
  eye.setPose({at, math::lookRotation(sight.focus - at)});
}

}  // namespace brindlemoor::camera_rig
