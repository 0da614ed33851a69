#pragma once

#include "platform/animal/animal.h"

namespace brindlemoor::animal {

/// Frees a computer-driven animal that gets nowhere: first by a jump, and at last by slipping it past the obstacle to
/// where it has room.
class Headway {
 public:
  /// For every frame in which it is meant to be on its way to `goal`.
  void watch(Animal& animal, Vec3 goal);
  void reset(Vec3 position);

 private:
  Vec3 mark;
  float stuckFor = 0;
};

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
  void rest(Animal& animal);
  /// None when it is as near as it can get.
  std::optional<Vec3> nextCorner();

  std::vector<Vec3> corners;
  float replanIn = 0;
  Headway headway;
  bool endsAtTarget = false;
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
  Headway headway;
};

}  // namespace brindlemoor::animal
