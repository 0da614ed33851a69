#pragma once

#include "platform/animation/animator.h"
#include "platform/navigation/agent.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// The guide: walks to its current waypoint and waits there until a guide checkpoint sends it on.
class Patrolling_AI_Bot : public scene::Component {
 public:
  static inline Ref<Patrolling_AI_Bot> Instance;

  /// Unless it is bound for the last one.
  void advanceWaypoint();

  Ref<scene::Object> MainModel;
  float stoping_distance = 0;
  int wp_no = 0;
  scene::Objects waypoints;
  Ref<scene::Object> Target;
  bool run = false;       ///< Sets the animator's "run" instead of its "walk".
  bool holdwalk = false;  ///< Starts out carrying something.
  bool start = false;     ///< It walks only while this is set.
  float walk_speed = 2;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
  void onFrame() override;

  Ref<navigation::Agent> agent;
  Ref<animation::Animator> animator;
};

/// Walks its agent round some points for ever.
class Patrol : public scene::Component {
 public:
  scene::Objects points;
  int destPoint = 0;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void goToNextPoint();

  Ref<navigation::Agent> agent;
};

/// Marks a patroller that runs.
class Patrol_Run : public scene::Component {};

/// A chicken that bolts when the farmer or the horse comes near, then calms down.
class Run_Chicken : public scene::Component {
  void onFirstFrame() override { agent = get<navigation::Agent>(); }
  void onTriggerEnter(scene::Object& other) override;
  void backtowalk() { setRunning(false); }
  void setRunning(bool running);

  Ref<navigation::Agent> agent;
};

}  // namespace brindlemoor
