/*
 * Carries an object from a stored start pose to the current pose of an end object, by the share of
 * time passed.
 */
#include "world/camera/timed_blend.h"

namespace brindlemoor {

void TimedBlend::blend(scene::Object& moved, const Pose& end) {
  // The clock stops past the total, but the pose is still set on every call.
  if (timepassed <= totaltime) timepassed += time::delta();
  const float share = math::progress(timepassed, totaltime);
  moved.setPose({math::slerp(start.position, end.position, share), math::slerp(start.rotation, end.rotation, share)});
}

void lerp::settheese() {
  start = Object->pose();
  if (parentchange) Object->setParent(&*endp);
}

void lerp::onFrame() {
  if (startlerp) blend(*Object, endp->pose());
}

void changelerptarget::onFirstFrame() {
  start = target->pose();
  // Otherwise two components would pose one object.
  lerpSript->get<lerp>()->setEnabled(false);
}

void changelerptarget::onFrame() {
  if (startlerp) blend(*target, endp->pose());
}

}  // namespace brindlemoor
