#pragma once

#include <memory>
#include <optional>

#include "platform/physics/queries.h"
#include "platform/scene/object.h"

namespace brindlemoor::navigation {

class Crowd;
class Route;

/// Walks its object to a destination over the navigation mesh, on the real ground, keeping clear of other agents and
/// stepping out of any body that its collider reaches into. The body on its collider, if any, stops short where a step
/// would carry it into another's, as a character's does.
/// Setting the object's position teleports it. Triggers notice it through a collider on the same object.
/// Away from every mesh it stands still.
class Agent : public scene::Component {
 public:
  Agent();
  ~Agent() override;

  /// Cheap enough for every frame. An unreachable point is approached as nearly as possible.
  void setDestination(Vec3 point);
  /// Its own position while it has none.
  Vec3 destination() const;
  /// A destination is set, but the agent is off or has no mesh under it yet.
  bool pathPending() const;
  /// Along the path; 0 without one.
  float remainingDistance() const { return remaining; }
  Vec3 velocity() const { return currentVelocity; }

  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 120;  ///< Degrees per second; at 0 the agent leaves the turning to others.
  float stoppingDistance = 0;
  float radius = 0.5f;  ///< The room it keeps from other agents; at 0 it walks through them.
  bool isStopped = false;
  bool autoBraking = true;  ///< Slows down before the destination.

 private:
  friend class Crowd;

  void onEnable() override;
  void onDisable() override;
  bool findFooting();
  void plan();
  void standOnRoute();
  /// Steps out of the bodies and obstacles that its collider reaches into, such as a rider who walked into it.
  /// Answers whether it had to step aside.
  bool keepClear(const Crowd& crowd);
  Vec3 wantedVelocity(float seconds) const;
  /// As much of the step as takes its body no deeper into another's of those `near` it than it is now.
  Vec3 shortOfBodies(Vec3 step, const physics::BodiesNear& near) const;
  void advance(Vec3 shove, float seconds);

  std::unique_ptr<Route> route;
  std::optional<Vec3> goal;
  Vec3 plannedGoal;
  std::optional<Vec3> placedAt;       ///< Where it last left its object; anywhere else means a teleport.
  std::optional<Quat> settledFacing;  ///< How its object faced when the crowd last had moved.
  /// Whether a collider on its object carries a body, looked for once it is on.
  bool carriesBody();
  Ref<physics::Collider> bodyCarrier;
  bool bodyLooked = false;
  Vec3 currentVelocity;
  float remaining = 0;
};

}  // namespace brindlemoor::navigation
