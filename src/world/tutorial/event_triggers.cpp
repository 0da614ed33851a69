/*
 * Answers a tagged object's entry into a zone, either with an event for the level driver or with
 * animation on the guide that entered.
 */
#include "world/tutorial/event_triggers.h"

#include "flow/level/game_manager.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void TriggerEventCaller::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(PlayerTag)) return;
  GameManager::Instance->Triggerthis(Type_);
  object().destroy();
}

void bear_roar::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::guide)) return;
  playState(other, "idle4Legs");
  playState(other, "BiteAttack2Legs 0");
}

}  // namespace brindlemoor
