#pragma once

#include <optional>
#include <string>

#include "platform/scene/object.h"

namespace brindlemoor::camera_rig {

/// Circles a camera about a target. Dragging the touch kit's look area turns it; it swings in behind a target that
/// moves, stays out of the ground, walls and tree crowns (dropping to look from beneath low branches), and cuts when
/// the target is teleported.
class FreeLook : public scene::Component {
 public:
  struct Axis {
    float value = 0;
    std::string inputAxisName;  ///< An axis of the touch kit; empty for none.
  };
  struct Lens {
    float fieldOfView = 50;
    float farClipPlane = 400;
  };

  /// Goes straight to its place behind the target at the end of this frame.
  void snap() { lastTarget.reset(); }

  Ref<scene::Object> target;
  Ref<scene::Object> camera;    ///< The object with the camera; the rig's own unless set.
  Axis xAxis{0, "Mouse X"};     ///< The yaw of the view, in degrees.
  Axis yAxis{0.5f, "Mouse Y"};  ///< From 0, level with the target, to 1, high above it.
  Lens lens;
  float distance = 6;
  float lookHeight = 1.8f;  ///< Of the point it looks at, above the target's origin.
  float swingRate = 1.6f;   ///< How eagerly it gets behind a galloping target, per second. A race wants about 4.

 private:
  void onEnable() override;
  void onLateFrame() override;
  void cutTo(const scene::Object& followed);
  void readInput(float seconds);
  void follow(const scene::Object& followed, float seconds);
  /// Where it would stand at a pitch, and how much of the way there obstacles leave it.
  struct Sight {
    Vec3 focus, anchor, eye;
    float free;
  };
  Sight sightAt(float pitch) const;
  void place(scene::Object& eye, float seconds);

  std::optional<Vec3> lastTarget;
  Vec3 pivot;
  float targetSpeed = 0;
  float reach = 1;  ///< The share of its distance that obstacles leave it.
  float duck = 0;   ///< From 0 to 1, how far it has dropped to see from beneath branches.
  float sinceDrag = 0;
};

}  // namespace brindlemoor::camera_rig
