#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// The clock of a component that carries an object from one pose to another.
class TimedBlend : public scene::Component {
 public:
  float timepassed = 0;
  float totaltime = 0;  ///< A blend of no time is finished at once.

 protected:
  /// One frame's step. The position swings about the world's origin rather than going straight.
  void blend(scene::Object& moved, const Pose& end);

  Pose start;
};

/// Carries an object, usually a camera, to a viewpoint and holds it there.
class lerp : public TimedBlend {
 public:
  Vec3 setstartp(Vec3 position) { return start.position = position; }
  Vec3 getstartp() const { return start.position; }
  /// Starts from where the object is now.
  void settheese();

  Ref<scene::Object> Object, endp;
  bool startlerp = false;
  bool parentchange = false;  ///< `settheese` also makes the object a child of `endp`.

 private:
  void onFirstFrame() override { start = Object->pose(); }
  void onFrame() override;
};

/// Takes an object over from a `lerp` and carries it on to another viewpoint.
class changelerptarget : public TimedBlend {
 public:
  Ref<scene::Object> lerpSript, target, endp;
  bool startlerp = false;

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace brindlemoor
