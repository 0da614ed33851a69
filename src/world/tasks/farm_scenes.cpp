/*
 * Plays timed scenes in which the view passes to a still camera, figures are animated and objects
 * are switched. In the two blended scenes, `lerp_` stays false until a delayed step sets it, and
 * from then on `onFrame` moves an object towards its target pose; `start` is taken from that
 * object beforehand. The others run as coroutines or answer a trigger, mostly by enabling
 * components on another object.
 */
#include "world/tasks/farm_scenes.h"

#include "flow/level/game_manager.h"
#include "platform/physics/collider.h"
#include "world/movers/guide.h"
#include "world/player/controls.h"

namespace brindlemoor {

void WATERING_FIELDS::onCreate() {
  Controls::Instance->Hide();
  Stillcam = GameManager::Instance->MainCamera->object().child(0);
  start = Stillcam->pose();
}

void WATERING_FIELDS::onFirstFrame() {
  Farmer->get<Patrolling_AI_Bot>()->setEnabled(true);
  after(on_off_time, &WATERING_FIELDS::ItemChange);
  after(0.1f, &WATERING_FIELDS::shiftcamera);
}

void WATERING_FIELDS::onFrame() {
  if (lerp_) blend(*Stillcam, fp->pose());
}

void WATERING_FIELDS::ItemChange() {
  scene::setActive(OffItems, false);
  scene::setActive(OnItems, true);
}

void WATERING_FIELDS::shiftcamera() {
  Stillcam->setActive(true);
  // Only the camera component is switched off and not its object, because `Stillcam` is a child of
  // that object.
  GameManager::Instance->MainCamera->setEnabled(false);
  lerp_ = true;
}

scene::Routine build_house::build() {
  scene::setActive(Discovers, false);
  setHammering(true);
  co_await seconds(1);
  // An empty entry still costs a hit and a pause, so the length depends on the list's size alone:
  // five entries at 1.3 s, after the first second, give 7.5 s of hammering.
  for (const Ref<scene::Object>& cover : covers) {
    if (cover) cover->setActive(true);
    GameManager::Instance->playSound(hitsound);
    co_await seconds(generatetime);
  }
  setHammering(false);
}

void build_house::setHammering(bool hammering) {
  if (Farmer) Farmer->get<animation::Animator>()->setBool("hammer", hammering);
}

void savefromdrowning::onFirstFrame() {
  GameManager::Instance->showMiniMap(false);
  Anim = Goat->get<animation::Animator>();
  start = Goat->pose();
  Stillcam->object().setActive(true);
  GameManager::Instance->MainCamera->setEnabled(false);
  Controls::Instance->Hide();
  hideButton();
  after(2, &savefromdrowning::save);
}

void savefromdrowning::onFrame() {
  if (lerp_) blend(*Goat, endp->pose());
}

void savefromdrowning::save() {
  Particle->setActive(false);
  lerp_ = true;
  Anim->play("walk 0");
  // Both delays count from this step and not from each other, so `lerpphata` shows 2.8 s before
  // the view returns.
  after(3.2f, &savefromdrowning::comp);
  after(6, &savefromdrowning::BackToMain);
  hideButton();
}

void savefromdrowning::BackToMain() {
  GameManager::Instance->showMiniMap(true);
  GameManager::Instance->MainCamera->setEnabled(true);
  Stillcam->object().setActive(false);
  Controls::Instance->Show();
  next->setActive(true);
}

void savefromdrowning::hideButton() {
  if (Actionbtn) Actionbtn->object().setActive(false);
}

void stop::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal)) return;
  log::info("triggerd");
  get<navigation::Agent>()->isStopped = true;
  get<animation::Animator>()->setBool("idle", true);
  // With its box off the animal is not stopped again until something such as `onscript` switches
  // the box on.
  get<physics::BoxCollider>()->setEnabled(false);
  PutGrass->setActive(true);
}

void onscript::onFirstFrame() {
  obj->get<stop>()->setEnabled(true);
  obj->get<physics::BoxCollider>()->setEnabled(true);
}

scene::Routine onscrpt_aftertime::setToWork() {
  co_await seconds(time_);
  const auto worker = obj->get<Patrolling_AI_Bot>();
  worker->setEnabled(true);
  const auto animator = worker->MainModel->get<animation::Animator>();
  animator->setBool("axe", true);
  animator->speed = 0.6f;
}

}  // namespace brindlemoor
