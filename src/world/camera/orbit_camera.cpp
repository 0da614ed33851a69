/*
 * Turns look input into yaw and pitch, and places a camera behind its target from them. `onFrame`
 * gathers the angles and `follow` applies them. While a tween glides the camera, `follow` must not
 * run: `RPGCamera` holds it back with `isTransitioning`, and `CameraPositionChanger` disables the
 * whole component. Both set the yaw anew before following resumes.
 */
#include "world/camera/orbit_camera.h"

#include "flow/level/game_manager.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/touch/touch.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

void OrbitCamera::onCreate() {
  x = target->localEuler().y;
  y = 0;
  if (const auto body = get<physics::RigidBody>()) body->freezeRotation = true;
}

void OrbitCamera::onFrame() {
  // At an `xSpeed` of 250, an axis value of 0.1 turns the view by 0.5 degrees.
  x += touch::axis("Mouse X") * xSpeed * 0.02f;
  y -= touch::axis("Mouse Y") * ySpeed * 0.02f;
  // Taking off a full turn first matters to the clamp: 370 becomes 10, where clamping alone would
  // give `yMaxLimit`.
  if (std::abs(y) > 360) y -= std::copysign(360.0f, y);
  y = std::clamp(y, yMinLimit, yMaxLimit);
}

void OrbitCamera::follow() {
  const Quat view = math::euler(y, x, 0);
  if (touch::axis("Horizontal") != 0 || touch::axis("Vertical") != 0) target->setRotation(math::euler(0, x, 0));

  const Vec3 head = target->position() + math::up * targetHeight;
  // The side offset grows with the distance: -0.15 at distance 4 puts the eye 0.6 to the right.
  Vec3 eye = head - view * Vec3(targetSide, 0, 1) * distance;
  const auto hit = physics::linecast(head - math::right * targetSide, eye);
  // Only a hit tagged as a wall pulls the eye in, to just off its surface.
  if (hit && hit->object->hasTag(tags::wall)) eye = hit->point + hit->normal * 0.1f;
  object().setPose({eye, view});
}

void RPGCamera::onCreate() {
  Instance = this;
  OrbitCamera::onCreate();
}

void RPGCamera::onLateFrame() {
  if (isTransitioning) follow();
}

void RPGCamera::Initialize() {
  if (!Player) Player = GameManager::Instance->Farmer;
  // Made once, as a child of the player, so it moves and turns with him.
  if (tempTarget) return;
  const Quat view = math::euler(y, target->euler().y, 0);
  tempTarget = Player->addChild("NewObject");
  tempTarget->setPose({target->position() - view * math::forward * distance + math::up * targetHeight, view});
}

void RPGCamera::StartRotating() {
  Initialize();
  x = target->euler().y;
  isTransitioning = false;
  tween::move(*this, object(), tempTarget->position(), transitionDuration).ease(tween::Ease::InOutSine);
  tween::rotate(*this, object(), tempTarget->rotation(), transitionDuration)
      .ease(tween::Ease::InOutSine)
      .onComplete([this] {
        GameManager::Instance->StickShow();
        // `onFrame` goes on adding look input during the glide, so the yaw is read afresh before
        // `follow` may run.
        x = target->euler().y;
        isTransitioning = true;
      });
}

void CameraPositionChanger::MoveToPositionAndRotate() {
  const Ref<RPGCamera> orbit = get<RPGCamera>();
  orbit->setEnabled(false);
  tween::rotate(*this, object(), TargetPosition->euler(), moveDuration).ease(tween::Ease::InOutQuad);
  tween::move(*this, object(), TargetPosition->position(), moveDuration)
      .ease(tween::Ease::InOutQuad)
      .onComplete([this, orbit] {
        orbit->x = object().localEuler().y;
        orbit->y = object().localEuler().x;
        orbit->setEnabled(true);
      });
}

}  // namespace brindlemoor
