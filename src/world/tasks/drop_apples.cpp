/*
 * Stages a cutaway as a chain of delayed steps, in which each step sets the timer for the next, so
 * their delays add up. The item change runs on a timer of its own beside the chain. The still
 * camera is registered with the game manager for the duration; the main camera and the controls
 * come back only if there is a next point.
 */
#include "world/tasks/drop_apples.h"

#include "flow/level/game_manager.h"
#include "world/player/controls.h"

namespace brindlemoor {

void dropapples::runTask() {
  if (Player) anim = animatorOfPlayer(*Player);
  GameManager::Instance->showMiniMap(false);
  if (object().childCount() > 0) object().child(0).setActive(false);
  Controls::Instance->Hide();
  after(1, &dropapples::INfade);
}

void dropapples::INfade() {
  // Only the camera component of the main view is disabled, while the still camera is switched as
  // a whole object. The ending reverses both.
  maincam->setEnabled(false);
  GameManager::Instance->MainCamera = stillcame;
  stillcame->object().setActive(true);
  after(timetaken, &dropapples::ItemChange);
  if (setposition && Player) Player->setPose(spawnpoint->pose());
  if (cam_pos_set) stillcame->object().setPose(position->pose());
  after(1, &dropapples::afterfade);
}

void dropapples::ItemChange() {
  scene::setActive(OffItems, false);
  scene::setActive(OnItems, true);
}

void dropapples::afterfade() {
  GameManager::Instance->playSound(ActionSound);
  if (animation && anim) anim->play(Anim_name);
  after(1.5f, &dropapples::fall);
  after(2.5f, &dropapples::checkpoint_status);
}

void dropapples::fall() {
  if (!applesfall) return;
  for (const Ref<scene::Object>& apple : apples) {
    if (apple) apple->get<animation::Animator>()->setEnabled(true);
  }
}

void dropapples::checkpoint_status() {
  // Returning here skips the deactivation below, so the object stays active while the delayed call
  // is pending.
  if (!NextParticle && success_wait) return after(2, &dropapples::comp);
  if (NextParticle) {
    NextParticle->setActive(true);
    if (enable_end) scene::setActive(enables, true);
    if (disable_end) scene::setActive(disables, false);
    stillcame->object().setActive(false);
    GameManager::Instance->MainCamera = maincam;
    maincam->setEnabled(true);
    Controls::Instance->Show();
    hideMarker();
  } else {
    comp();
  }
  object().setActive(false);
}

}  // namespace brindlemoor
