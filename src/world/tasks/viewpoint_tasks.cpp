/*
 * Moves the orbit camera to a viewpoint while a conversation or a treatment goes on. The entry
 * stores the farmer and calls `begin`; `startGlide` notes the camera's pose, and `onFrame` moves
 * it until `finish` gives it back and destroys the point. `finish` relies on an earlier
 * `startGlide`, which sets `glider`. The conversation glides from its first sentence, the
 * treatment only from its first press.
 */
#include "world/tasks/viewpoint_tasks.h"

#include "flow/level/game_manager.h"
#include "platform/physics/collider.h"
#include "presentation/sound.h"
#include "world/camera/orbit_camera.h"
#include "world/player/farmer.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void ViewpointTask::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::farmer)) return;
  GameManager::Instance->StickHide();
  Player = other;
  begin();
  get<physics::BoxCollider>()->setEnabled(false);
}

void ViewpointTask::startGlide(scene::Object& camera) {
  glider = camera;
  Start_p = camera.position();
  start_r = camera.rotation();
  // The orbit has to be off during the glide, or two components would be steering one camera.
  camera.get<RPGCamera>()->setEnabled(false);
  ChangeAngle = true;
}

void ViewpointTask::onFrame() {
  if (!ChangeAngle) return;
  // The time stops growing at the end, but the pose is still written each frame, which holds the
  // camera there.
  if (timepassed < TotalTime) timepassed += time::delta();
  const float share = math::progress(timepassed, TotalTime);
  glider->setPose({math::lerp(Start_p, End_p->position(), share), math::lerp(start_r, End_p->rotation(), share)});
}

void ViewpointTask::switchItems() {
  scene::setActive(OnItems, true);
  scene::setActive(OffItems, false);
}

void ViewpointTask::finish(const Ref<scene::Object>& next) {
  ChangeAngle = false;
  glider->get<RPGCamera>()->setEnabled(true);
  GameManager::Instance->StickShow();
  next->setActive(true);
  object().destroy();
}

void DialougueSystem::begin() {
  LoadSentence(currunt);
  NextBtn->listeners.clear();
  NextBtn->listeners.add(*this, &DialougueSystem::Next);
}

void DialougueSystem::LoadSentence(int) {
  // `at` throws when the index is out of range, so `AllTalks` needs at least one sentence.
  const Dialogues& sentence = AllTalks.at(currunt);
  Player->setRotation(object().rotation());
  DialogueCanvas->setActive(true);
  Statement_text->setText(sentence.Statement);
  playState(sentence.Model, sentence.Anim);
  if (sentence.On) sentence.On->setActive(true);
  if (sentence.Off) sentence.Off->setActive(false);
  startGlide(*RpgCamera);
}

void DialougueSystem::Next() {
  // With three sentences, two presses load the second and third, and the third press ends the
  // conversation.
  if (currunt + 1 < int(AllTalks.size())) return LoadSentence(++currunt);
  switchItems();
  DialogueCanvas->setActive(false);
  finish(NextCheckpoint);
}

void LerpAngle::offer(void (LerpAngle::*step)()) {
  // Both presses use the same button, so the old step is dropped before the new one is bound.
  Actionbtn->listeners.clear();
  Actionbtn->listeners.add(*this, step);
  Actionbtn->object().setActive(true);
}

void LerpAngle::Task() {
  Actionbtn->object().setActive(false);
  startGlide(*CM_camera);
  scene::setActive({object().child(0), object().child(1)}, false);
  Player->setActive(false);
  Player->setPose(spawnpos->pose());
  Player->setActive(true);
  // Waits as long as the glide takes, so the healing press is offered when the camera arrives.
  after(TotalTime, &LerpAngle::MiddleTask);
}

void LerpAngle::Heal() {
  Actionbtn->object().setActive(false);
  playState(Player->get<PlayerAnimationC>()->mainModel, Human_anim);
  after(5, &LerpAngle::end);
  switchItems();
}

void LerpAngle::end() {
  Booti->setActive(false);
  playState(Horse, horse_anim);
  CM_camera->get<render::Camera>()->setEnabled(true);
  finish(Next);
}

void T_Text::onFirstFrame() {
  Statement = Gm->InfoString;
  MyText->setText(MyText->text() + Statement);
}

void T_Text::ButtonClick() { playIfSoundOn(get<audio::Source>(), clip, 0.3f); }

}  // namespace brindlemoor
