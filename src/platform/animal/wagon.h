#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace brindlemoor::animal {

/// Marks an animal as driven from a wagon or a saddle. While it is live, `figure` is shown.
class Rider : public scene::Component {
 public:
  Ref<scene::Object> figure;  ///< Optional.

 private:
  void onEnable() override;
  void onDisable() override;
};

/// The harness between a horse and its wagon. A team is a root with the pulling horses as child 0 (this component, a
/// kinematic rigid body, and the horse as its child 0) and the wagon as child 1. While it is live, the horse takes
/// wider turns and does not jump.
class PullingHorses : public scene::Component {
 public:
  Ref<scene::Object> horse;  ///< The first child unless set; any animal will do, such as the player's own.
  float turnSpeed = 90;      ///< Degrees per second.

 private:
  void onEnable() override;
  void onDisable() override;

  float freeTurnSpeed = 0;
};

/// Trails its object behind the pulling horse like a cart on shafts, over the ground, turning its wheels, and swings
/// wide of the obstacles that its solid colliders would reach into. It never holds the horse back. The object's origin
/// is on the ground under the axle, and +z points at the horse.
class WagonController : public scene::Component {
 public:
  Ref<PullingHorses> horses;  ///< Found under the same parent unless set.
  float shaftLength = 3.2f;   ///< From the wagon's origin to the horse's.
  float trackWidth = 1.5f;
  scene::Objects wheels;  ///< Each turns about its own x axis.
  float wheelRadius = 0.5f;

 private:
  void onEnable() override;
  void onLateFrame() override;
  void standAt(Vec3 axle, Vec3 heading, float hitchHeight);

  std::optional<Pose> lastHitch;
};

}  // namespace brindlemoor::animal
