#pragma once

#include <optional>
#include <string>

#include "platform/scene/object.h"

namespace brindlemoor::camera_rig {

/// Circles a camera about a target. Dragging the touch kit's look area turns it; it swings in behind a target that
/// moves, stays out of the ground, walls and tree crowns, and cuts when the target is teleported. Where something
/// stands in its line of sight, it looks from beneath low branches, from over them or from a little to one side
/// before it closes in, and under a roof, as in a cave, from further round.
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
  /// Where it would stand at a pitch and yaw, and how much of the way there obstacles leave it: `free` looks past
  /// thin things such as trunks, `seen` stops at them.
  struct Sight {
    Vec3 focus, anchor, eye;
    float free, seen;
  };
  /// Without `looksPastThin`, `free` is `seen`, which saves a few tests.
  Sight sightAt(float pitch, float yaw, bool looksPastThin = true) const;
  /// A way round what blocks the view: from beneath it, from over it, or from a side.
  struct Detour {
    float duck = 0;   ///< From 0 to 1, how far it drops to see from beneath branches.
    float rise = 0;   ///< From 0 to 1, how far it climbs to see over them.
    float swing = 0;  ///< Degrees of yaw to one side.
    bool operator==(const Detour&) const = default;
  };
  float pitchOf(const Detour& way) const;
  /// From 0 to 1, how much more the distance matters than a trunk in the way.
  float hurry() const;
  /// How far it sees the target from, in metres.
  float room(const Sight& sight) const;
  /// How good a view it gives: its room, less what it costs to stray from the view that was asked for.
  float merit(const Detour& way, const Sight& sight) const;
  void chooseDetour(const Sight& current);
  void followDetour(float seconds);
  /// Where the lens stands clear along a line of sight, closing in as far as it must.
  Vec3 settle(const Sight& sight);
  void place(scene::Object& eye, float seconds);

  std::optional<Vec3> lastTarget;
  Vec3 pivot;
  float targetSpeed = 0;
  float reach = 1;      ///< The share of its distance that obstacles leave it.
  Detour detour;        ///< The one it is on.
  Detour aim;           ///< The one it is heading for.
  float sinceLook = 0;  ///< Since it last looked for a way round.
  bool snapsDetour = true;
  float sinceDrag = 0;
};

}  // namespace brindlemoor::camera_rig
