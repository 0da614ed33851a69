/*
 * Puts the walker at its starting point, wakes its mover and its agent, and drops a print at its
 * pose every 0.4 s until the mover's measured distance is within the stopping distance.
 */
#include "presentation/footprints.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

void NavMeshMove::onFirstFrame() {
  agent = get<navigation::Agent>();
  agent->speed = speed;
  agent->setDestination(Destination->position());
}

void FootPrint_Instan::onFirstFrame() {
  GM = scene::find<GameManager>();
  agent = NavObj->get<NavMeshMove>();
  MeshAgent = NavObj->get<navigation::Agent>();
  startRoutine(layTrail());
}

scene::Routine FootPrint_Instan::layTrail() {
  co_await seconds(0.05f);
  // Moved before the two are enabled, so that the walk starts from here.
  NavObj->setPosition((changep ? newposition : GM->Player)->position());
  agent->setEnabled(true);
  MeshAgent->setEnabled(true);
  co_await seconds(0.2f);
  // Lays at least one print, however short the way.
  do {
    const Pose step{NavObj->position() + math::up * heightAdjustment, NavObj->rotation()};
    clone = scene::instantiate(FootPrint, step, &object());
    clone->setActive(true);
    co_await seconds(0.4f);
  } while (agent->distance > agent->StoppingDistance);
  NavObj->destroy();
}

}  // namespace brindlemoor
