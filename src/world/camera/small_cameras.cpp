/*
 * Small independent camera behaviours: one trails a target, two set values on a free-look rig, and
 * one times an opening shot.
 */
#include "world/camera/small_cameras.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

void SmoothCameraFollow::onLateFrame() {
  if (!target) return;
  const Vec3 ground = math::flat(target->position());
  const Vec3 wanted = ground - target->forward() * distance + math::up * height;
  const Vec3 eye = math::smoothDamp(object().position(), wanted, velocity, smoothTime, time::delta());
  object().setPosition(eye);
  // Aiming from the eye's own height keeps the view level while `y` is 0.
  object().lookAt(ground + math::up * (eye.y + y));
}

void CameraYControl::onFirstFrame() {
  if (overrideInput) freeLookCam->yAxis.inputAxisName.clear();
  freeLookCam->yAxis.value = yAxisValue;
}

void CameraYControl::onFrame() {
  if (overrideInput) freeLookCam->yAxis.value = yAxisValue;
}

void KidCameraSet::onFirstFrame() {
  if (freeLookCam) freeLookCam->lens.fieldOfView = 27;
}

scene::Routine LastCamera::holdShot() {
  co_await seconds(5);
  Gm->AfterFirstCamera();
  // The routine runs on this very object, so switching it off comes last.
  object().setActive(false);
}

}  // namespace brindlemoor
