/*
 * Runs meals for the player's animal, for a family member and for a model. An EatObject starts its
 * effects and timers together, and when anim_time is over it takes one of three endings: without a
 * next point it reports success, a refilling point opens the next one and regrows, and another
 * opens the next one and is destroyed. The controls and the main camera are given back only when
 * there is a next point.
 */
#include "world/tasks/eating.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "modes/survival/survival_manager.h"
#include "platform/animal/ai.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "presentation/sound.h"
#include "world/markers/icon_show.h"
#include "world/player/controls.h"

namespace brindlemoor {
namespace {

constexpr float helping = 50;

SurvivalManager& meters() { return *GameManager::Instance->ThrustBar->get<SurvivalManager>(); }

void showMainCamera(bool shown) {
  const Ref<GameManager>& driver = GameManager::Instance;
  if (driver && driver->MainCamera) driver->MainCamera->object().setActive(shown);
}

}  // namespace

bool EatObject::accepts(const scene::Object& visitor) const { return visitor.hasTag(tags::animal); }

void EatObject::runTask() {
  // Without a player the flag is cleared and no timer is set, so the attempt leaves the point
  // unused.
  taskStarted = bool(Player);
  if (!taskStarted) return;
  // The refills, the cameras and the placing of the animal all depend on ActionAnim; the sound,
  // the family and the timers do not.
  if (!ActionAnim.empty()) startMeal();
  after(anim_time, &EatObject::ShowGameGUI);
  playIfSoundOn(Player->get<audio::Source>(), EatSound);
  if (withfamily) sendFamily();
  after(offtime, &EatObject::Off_AfterTime);
  after(ontime, &EatObject::On_AfterTime);
}

void EatObject::startMeal() {
  playState(Player, ActionAnim);
  playState(AI, ActionAnim);
  SetAllActive(OnStartItems, true, "OnStartItems");
  SetAllActive(OnOfftItems, false, "OnOfftItems");
  if (Hunger_Refill && GameManager::Instance) meters().RefillHunger(helping, false);
  if (Thrsty_Refill && GameManager::Instance) meters().RefillThirst(helping, false);
  Controls::Instance->Hide();
  if (IsSpecialAttack) Controls::Instance->specialAttackOff();
  if (objective_camera) {
    // The still camera comes on before the main one goes off, and checkstatus swaps them back in
    // the same overlapping way.
    objective_camera->setActive(true);
    showMainCamera(false);
    SetAllActive(OnItems, true, "OnItems");
    SetAllActive(OffItems, false, "OffItems");
  }
  if (objective_pos) Player->setPose(objective_pos->pose());
}

void EatObject::sendFamily() {
  // Only the first entry of each list is used, and both must be set; otherwise nobody is sent.
  if (AI_components.empty() || objective.empty() || !AI_components[0] || !objective[0]) return;
  if (const auto follower = AI_components[0]->get<animal::AiControl>()) follower->setTarget(objective[0]);
}

void EatObject::checkstatus() {
  if (!NextParticle) {
    Controls::Instance->Hide();
    after(0.75f, &EatObject::success);
    if (const auto glow = get<render::ParticleSystem>()) glow->stop();
    return;
  }

  Controls::Instance->Show();
  showMainCamera(true);
  NextParticle->setActive(true);
  if (Thrsty_Refill || Hunger_Refill) {
    startRoutine(regrow());
  } else {
    hideMarker();
    object().destroy();
  }
  if (objective_camera) objective_camera->setActive(false);
}

// The routine runs on this object, which is why a refilling point is not destroyed. The collider
// stays off while it waits, and taskStarted is cleared last. With the default meal of 4 s, the
// point is ready again 12 s after it was started.
scene::Routine EatObject::regrow() {
  get<render::ParticleSystem>()->stop();
  get<physics::BoxCollider>()->setEnabled(false);
  if (IsSpecialAttack) Controls::Instance->specialAttackOn();
  co_await seconds(8);
  get<render::ParticleSystem>()->play();
  get<physics::BoxCollider>()->setEnabled(true);
  SetAllActive(ReEnableObject, true, "ReEnableObject");
  taskStarted = false;
}

void EatObject::success() {
  if (const auto marker = get<IconShow>()) marker->destroy();
  hideMarker();
  reportSuccess();
  if (objective_camera) objective_camera->setActive(false);
  // With the default anim_time the object goes 8.75 s after the start: 4 s of meal, 0.75 s before
  // this call and 4 s more.
  object().destroyAfter(anim_time);
}

void Eat_Object_Family::onTriggerEnter(scene::Object& other) {
  // Familymember is both the eater and the guard: the first to enter claims the place, and later
  // ones are ignored. It is not cleared, so the place serves once.
  if (!other.hasTag(tags::family) || Familymember) return;
  Familymember = other;
  scene::setActive(OnItems, true);
  scene::setActive(OffItems, false);
  if (!ActionAnim.empty()) {
    playState(Familymember, ActionAnim);
    playIfSoundOn(Familymember->get<audio::Source>(), EatSound);
  }
  after(anim_time, &Eat_Object_Family::checkstatus);
}

void Eat_Object_Family::checkstatus() {
  // The animal sent back is AIcomponent, which is set separately from the Familymember that
  // entered.
  AIcomponent->get<animal::AiControl>()->setTarget(GameManager::Instance->Player);
  object().destroy();
}

void eatend::onFirstFrame() {
  anim = model->get<animation::Animator>();
  startRoutine(eat());
}

scene::Routine eatend::eat() {
  co_await seconds(time_);
  anim->play(Animation_name);
  // The same time is used twice: with time_ 3 the model eats at 3 s and the food goes at 6 s.
  co_await seconds(time_);
  eatobject->setActive(false);
}

}  // namespace brindlemoor
