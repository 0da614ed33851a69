#pragma once

#include "platform/navigation/agent.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

class GameManager;

/// Sends the agent on its object to a destination, and keeps measuring how far off that is.
class NavMeshMove : public scene::Component {
 public:
  Ref<navigation::Agent> agent;
  Ref<scene::Object> Destination;
  float distance = 0;
  float StoppingDistance = 0;
  float speed = 0;

 private:
  void onFirstFrame() override;
  void onFrame() override { distance = glm::distance(object().position(), Destination->position()); }
};

/// Lays a trail of footprints from the player to a destination, behind an unseen walker.
class FootPrint_Instan : public scene::Component {
 public:
  Ref<scene::Object> NavObj;  ///< The walker; its `NavMeshMove` and its agent start disabled.
  Ref<NavMeshMove> agent;
  Ref<navigation::Agent> MeshAgent;
  scene::Template FootPrint;
  Ref<scene::Object> clone;  ///< The newest print.
  float heightAdjustment = 0;
  Ref<GameManager> GM;
  bool changep = false;  ///< Starts at `newposition` instead.
  Ref<scene::Object> newposition;

 private:
  void onFirstFrame() override;
  scene::Routine layTrail();
};

}  // namespace brindlemoor
