/*
 * Moves characters along waypoints with a navigation agent, and sets a chicken running for 8
 * seconds when a farmer or animal enters its trigger. The guide heads for the waypoint at `wp_no`,
 * which its own frames never change, while the patroller picks its next point itself once it comes
 * close.
 */
#include "world/movers/guide.h"

#include "presentation/sound.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void Patrolling_AI_Bot::advanceWaypoint() {
  if (wp_no + 1 < int(waypoints.size())) ++wp_no;
}

void Patrolling_AI_Bot::onFirstFrame() {
  agent = get<navigation::Agent>();
  agent->stoppingDistance = stoping_distance;
  animator = MainModel->get<animation::Animator>();
  Target = waypoints.at(0);
  if (holdwalk) animator->setBool("holdwalk", true);
}

void Patrolling_AI_Bot::onFrame() {
  const Vec3 goal = waypoints.at(wp_no)->position();
  if (start) agent->setDestination(goal);
  const bool arrived = glm::distance(object().position(), goal) <= stoping_distance;
  // Without `start`, the flag is still cleared on arrival, but it is not set.
  if (arrived || start) animator->setBool(run ? "run" : "walk", !arrived);
}

void Patrol::onFirstFrame() {
  agent = get<navigation::Agent>();
  agent->autoBraking = false;
  goToNextPoint();
}

void Patrol::onFrame() {
  if (!agent->pathPending() && agent->remainingDistance() < 0.5f) goToNextPoint();
}

void Patrol::goToNextPoint() {
  if (points.empty()) return;
  agent->setDestination(points.at(destPoint)->position());
  // Wraps round after the last point: with 3 points it goes 0, 1, 2, 0.
  destPoint = (destPoint + 1) % int(points.size());
}

void Run_Chicken::onTriggerEnter(scene::Object& other) {
  if (!isFarmerOrAnimal(other)) return;
  setRunning(true);
  if (SoundManager::Instance) SoundManager::Instance->Play(SoundManager::Instance->All_Sounds->Chicken);
  after(8, &Run_Chicken::backtowalk);
}

void Run_Chicken::setRunning(bool running) {
  get<animation::Animator>()->setBool("run", running);
  agent->speed = running ? 4 : 2;
}

}  // namespace brindlemoor
