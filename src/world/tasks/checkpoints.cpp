/*
 * Runs two kinds of task point. Camera_chkpoint sets all its timers when the task starts, so its
 * steps are ordered by their delays alone, whereas DirectionCheckpoint does its work in one call.
 * Both end by looking at NextParticle: if it is set, it is switched on as the next step, and if
 * not, the point reports its completion.
 */
#include "world/tasks/checkpoints.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "platform/animation/clip_player.h"
#include "presentation/sound.h"
#include "world/camera/orbit_camera.h"

namespace brindlemoor {

void Camera_chkpoint::onTriggerEnter(scene::Object& visitor) {
  TaskPoint::onTriggerEnter(visitor);
  // A visitor of another kind, or one without an animator, leaves anim as it was.
  if (const auto animator = isFarmerOrAnimal(visitor) ? animatorOfPlayer(visitor) : nullptr) anim = animator;
}

void Camera_chkpoint::runTask() {
  if (object().childCount() > 0) object().child(0).setActive(false);
  after(seedstime, &Camera_chkpoint::seedon);
  if (GameManager::Instance) GameManager::Instance->playSound(ActionSound);
  if (animation && anim) anim->play(Anim_name);
  if (if_human && GameManager::Instance) GameManager::Instance->StickHide();
  // The fade leads by a second: with Timetaken 3 it starts at 2 s and the items change at 3 s.
  // With custom_time the items follow custom_itemchange, but the fade still counts from Timetaken.
  if (need_fade) after(Timetaken - 1, &Camera_chkpoint::startfade);
  after(custom_time ? custom_itemchange : Timetaken, &Camera_chkpoint::ItemChange);
  // If both flags are set, notholdwalk wins and the bool is cleared.
  if (anim && (holdwalk || notholdwalk)) anim->setBool("holdwalk", !notholdwalk);
  if (HorseEat && HorseAnimator) HorseAnimator->play("Love");
  if (GoHorseEat) startRoutine(releaseHorse());
  after(AfterTasktaken, &Camera_chkpoint::checkpoint_status);
  // The aim point takes the player's own height, so he turns about the vertical and does not tilt.
  if (lookrotation && obj && Player) Player->lookAt({obj->position().x, Player->position().y, obj->position().z});
}

scene::Routine Camera_chkpoint::releaseHorse() {
  co_await seconds(0.2f);
  AI_Horse->setActive(true);
}

void Camera_chkpoint::startfade() {
  if (GameManager::Instance) GameManager::Instance->fadein();
}

void Camera_chkpoint::ItemChange() {
  SetAllActive(OffItems, false, "OffItems");
  SetAllActive(OnItems, true, "OnItems");
  if (SoundManager::Instance) SoundManager::Instance->Play(SoundManager::Instance->All_Sounds->Pick);
  if (other) playState(model, animation_name);
}

void Camera_chkpoint::checkpoint_status() {
  if (!NextParticle) {
    if (success_wait) {
      // The object is kept here, because the delayed call is made on this component.
      after(2, &Camera_chkpoint::comp);
    } else {
      comp();
      object().destroy();
    }
    return switchEndLists();
  }

  NextParticle->setActive(true);
  switchEndLists();
  hideMarker();
  object().destroy();
  if (cameramove && Player) {
    Player->setRotation(math::euler(0, rot_value, 0));
    if (RPGCamera::Instance) RPGCamera::Instance->StartRotating();
  }
}

void Camera_chkpoint::switchEndLists() {
  if (enable_end) SetAllActive(enables, true, "enables");
  if (disable_end) SetAllActive(disables, false, "disables");
}

bool DirectionCheckpoint::accepts(const scene::Object& visitor) const { return visitor.hasTag(tags::farmer); }

void DirectionCheckpoint::runTask() {
  // OnObject only matters when there is a NextParticle; without one the lists are switched below
  // in any case, and switching them twice changes nothing more.
  if (OnObject) switchItems();
  if (!ActionAnim.empty()) act();
  if (NextParticle) {
    NextParticle->setActive(true);
    return object().destroy();
  }
  switchItems();
  reportSuccess();
  object().destroyAfter(1);
}

void DirectionCheckpoint::act() {
  playIfSoundOn(Player->get<audio::Source>(), EatSound);
  if (Eating) showBar(colors::green);
  // Blue is set last, so it wins if both flags are on.
  if (Drinking) showBar(colors::blue);
  if (const auto clips = mainModel ? mainModel->get<animation::ClipPlayer>() : nullptr) {
    clips->play(ActionAnim);
    clips->setLayer(ActionAnim, 2);
  }
  if (!GM) return;
  GM->HideGameGUI();
  // The timer belongs to the game manager because this object is destroyed within about a second,
  // long before the 4 s are over.
  GM->after(4, &GameManager::ShowGameGUI);
}

void DirectionCheckpoint::showBar(Color color) {
  PlayerCanvas->object().setActive(true);
  PlayerCanvas->object().child(0).child(0).get<ui::Image>()->setColor(color);
  if (GM) GM->after(3, &GameManager::OffPlayerCanvas);
}

void DirectionCheckpoint::switchItems() {
  scene::setActive(OnItems, true);
  scene::setActive(OffItems, false);
}

}  // namespace brindlemoor
