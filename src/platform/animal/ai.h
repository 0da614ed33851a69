#pragma once

#include "platform/animal/animal.h"

namespace brindlemoor::animal {

/// Leads the animal on its object after a target, over the navigation mesh, hurrying when it falls behind.
class AiControl : public scene::Component {
 public:
  /// Null makes it stand.
  void setTarget(Ref<scene::Object> followed);

  Ref<scene::Object> target;
  /// How near it comes to another animal or a person. Any other target is a place, and it walks right up to that.
  float stoppingDistance = 3.5f;
  float maxSpeed = 12;

 private:
  void onFrame() override;
  void onDisable() override;
  Vec3 nextCorner();

  std::vector<Vec3> corners;
  float replanIn = 0;
  float stuckFor = 0;
  bool resting = false;
};

/// Gallops the animal on its object along waypoints from the moment it is live, jumping what lies in its way.
class WaypointRunner : public scene::Component {
 public:
  bool hasArrived() const { return next >= waypoints.size(); }

  std::vector<Vec3> waypoints;
  float speed = 0;  ///< Metres per second; at 0 the animal's own gait decides, as for a herd.
  bool loop = false;
  bool jumpsObstacles = true;
  /// It also jumps on coming up to one of these: for hurdles that have no solid collider.
  std::vector<Vec3> hurdles;

 private:
  void onFrame() override;
  void onDisable() override;
  bool facesHurdle(const Animal& animal) const;

  std::size_t next = 0;
  float stuckFor = 0;
};

}  // namespace brindlemoor::animal
