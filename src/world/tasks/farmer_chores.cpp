/*
 * Runs a treatment that advances by button presses, a leaf-blowing count and a move into a cave.
 * The treatment uses one button and swaps its listener at each step, so a press reaches only the
 * current step. Each leaf measures its own distance to the player and reports once to
 * `BlowManager::Instance`, which must exist by then and which keeps the score.
 */
#include "world/tasks/farmer_chores.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "world/camera/orbit_camera.h"
#include "world/camera/timed_blend.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void healscript::onFirstFrame() {
  GameManager& driver = *GameManager::Instance;
  driver.StickHide();
  driver.showMiniMap(false);
  driver.MainCamera->get<RPGCamera>()->setEnabled(false);
  get<lerp>()->setEnabled(true);
  startRoutine(offer(&healscript::ApplyPaste, 3.5f));
}

// The listener is swapped before the wait and the button is shown after it. `ApplyPaste` hides the
// button before it comes here, so the next press has to wait for `delay`.
scene::Routine healscript::offer(void (healscript::*step)(), float delay) {
  Actiobbutton->listeners.clear();
  Actiobbutton->listeners.add(*this, step);
  co_await seconds(delay);
  Actiobbutton->object().setActive(true);
}

void healscript::ApplyPaste() {
  Actiobbutton->object().setActive(false);
  Paste->setActive(true);
  startRoutine(offer(&healscript::ApplyBandages, 1));
}

void healscript::ApplyBandages() {
  Actiobbutton->listeners.clear();
  Actiobbutton->object().setActive(false);
  bandage1->setActive(true);
  startRoutine(recover());
}

scene::Routine healscript::recover() {
  co_await seconds(4);
  animatorOfPlayer(*GameManager::Instance->Player)->play("IdlePickGround");
  get<lerp>()->setEnabled(false);
  reportSuccess();
}

void LeafBlow::onFirstFrame() {
  leafRigidbody = get<physics::RigidBody>();
  leafRigidbody->freezeRotation = true;
}

void LeafBlow::onFrame() {
  const Vec3 away = object().position() - player->position();
  if (isBlown || glm::length(away) > detectionRadius) return;
  // The direction is normalized, so a leaf gets the same push at any distance within the radius.
  leafRigidbody->addImpulse(math::normalized(away) * blowForce);
  isBlown = true;
  BlowManager::Instance->Clean(1);
  object().destroyAfter(2);
}

void BlowManager::onFirstFrame() {
  Filbar->setFillAmount(CleaningValue / MaxCleaningValue);
  PlayerAnimator->setBool("Clean", true);
  for (const Ref<LeafBlow>& leaf : leafs) {
    if (leaf) leaf->setEnabled(true);
  }
  scene::setActive({Bar->object(), plane}, true);
}

void BlowManager::Clean(int value) {
  CleaningValue = std::clamp(CleaningValue + float(value), 0.0f, MaxCleaningValue);
  Filbar->setFillAmount(CleaningValue / MaxCleaningValue);
  // The flag is touched only once the bar is full enough, because `||` stops at the first true
  // test. With a maximum of 100 and a count from 0, the 60th leaf wins; later ones still move the
  // bar but report nothing.
  if (Filbar->fillAmount() < enough || std::exchange(Succes, true)) return;
  reportSuccess();
  Bar->object().setActive(false);
  Blower->setEnabled(false);
}

void IntoCave::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::farmer)) return;
  GM->Player->setPose(PosObject->pose());
  RPGCamera& orbit = *GM->MainCamera->get<RPGCamera>();
  orbit.distance = 6;
  orbit.targetHeight = 2;
  orbit.yMinLimit = 0;
  orbit.yMaxLimit = 10;
  if (!OffItems.empty() && OffItems[0]) scene::setActive(OffItems, false);
  if (!OnItems.empty() && OnItems[0]) scene::setActive(OnItems, true);
}

}  // namespace brindlemoor
