/*
 * Turns a success into one timed sequence on the level driver. `StayinParking` claims the win and
 * starts it; the trigger zone and `reportSuccess` both lead there.
 */
#include "flow/level/trigger_script.h"

#include "flow/level/game_manager.h"
#include "platform/render/particles.h"

namespace brindlemoor {

void TriggerScript::onFirstFrame() { GM = scene::find<GameManager>(); }

void TriggerScript::StayinParking() {
  if (!GM->reach(GameManager::Result::Won)) return;
  GameManager::Instance->Animal_btns.at(GameManager::Slot::specialAttacks)->setActive(false);
  GM->OnSuccessCam();
  GM->after(6, &GameManager::OffSuccessCam);
  // Comes before the camera's return at 6 s, so the result opens over the success view.
  GM->after(4, &GameManager::LevelCompleted);
}

void TriggerScript::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::farmer) || !GM->reach(GameManager::Result::Won)) return;
  // Claims Won a second time, which `reach` allows.
  StayinParking();
  GM->HideGameGUI();
  GM->CarCanvas->setEnabled(false);
  get<render::ParticleSystem>()->stop();
}

void reportSuccess() {
  if (GameManager::Instance) GameManager::Instance->get<TriggerScript>()->StayinParking();
}

}  // namespace brindlemoor
