/*
 * Lets a guide act at a waypoint. The entry chooses `bot` first, because the later steps read it,
 * then makes the immediate changes and sets timers that run independently of each other. One timer
 * leads from the action to the next waypoint, another from switching objects on to returning the
 * view and the controls.
 */
#include "world/tasks/guide_checkpoint.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "platform/physics/collider.h"
#include "world/movers/guide.h"
#include "world/player/controls.h"
#include "world/player/farmer.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {
namespace {

// Clears "walk" in both cases, so passing false leaves the model neither walking nor running.
void setRunning(const scene::Object& model, bool running) {
  const auto animator = model.get<animation::Animator>();
  animator->setBool("walk", false);
  animator->setBool("run", running);
}

}  // namespace

void AI_bot_checkpoint::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::guide)) return;
  bot = modelschange ? model : other;
  CheckPointTask();
  get<physics::BoxCollider>()->setEnabled(false);
  if (Nextchkpoint) Nextchkpoint->setActive(true);
  // This only arms the timer, and `succes` still asks for `success`. A point with a next link
  // therefore needs both `success` and `IsSuccess` to win.
  if (!Nextchkpoint || IsSuccess) after(3, &AI_bot_checkpoint::succes);
}

void AI_bot_checkpoint::CheckPointTask() {
  const Ref<Patrolling_AI_Bot> guide = bot->getInParents<Patrolling_AI_Bot>();
  if (runon_checkpoint) {
    setRunning(*guide->MainModel, true);
    guide->run = true;
  }
  // Stands after the run branch so that the stop prevails in the animator when both flags are set.
  if (forcestop) {
    setRunning(*guide->MainModel, false);
    guide->setEnabled(false);
  }
  if (rotation_) bot->setRotation(rot_obj->rotation());
  if (ActionAnim.empty()) {
    guide->advanceWaypoint();
  } else {
    // With the default times, the action and `on` come at 1 s, the next waypoint and `test` at 2
    // s, and `showcon` at 3 s if `offagent` is set.
    after(1, &AI_bot_checkpoint::wait_for_animation);
    after(On_time, &AI_bot_checkpoint::on);
    after(Off_time, &AI_bot_checkpoint::off);
  }
  if (othermode) {
    playState(modelanim, Animation_);
    playState(thismodel, Animation_);
    log::info("check");
  }
  if (nothold) thismodel->get<animation::Animator>()->setBool("holdwalk", false);
}

void AI_bot_checkpoint::onLateFrame() {
  if (lookat_ && bot) bot->lookAt(lookatobject->position());
}

void AI_bot_checkpoint::wait_for_animation() {
  playState(bot, ActionAnim);
  if (Player) playState(Player->get<PlayerAnimationC>()->mainModel, "PickRightHand");
  if (need_to_change_position) bot->setPose(Bot_spawn_position->pose());
  after(1, &AI_bot_checkpoint::next_waypoint);
}

void AI_bot_checkpoint::next_waypoint() { Patrolling_AI_Bot::Instance->advanceWaypoint(); }

void AI_bot_checkpoint::on() {
  if (enable_objects) scene::setActive(On_objects, true);
  after(1, &AI_bot_checkpoint::test);
}

void AI_bot_checkpoint::off() {
  if (disable_objects) scene::setActive(Off_objects, false);
}

void AI_bot_checkpoint::test() {
  if (!offagent) return;
  render::Camera& view = *GameManager::Instance->MainCamera;
  view.setEnabled(true);
  // The main camera's first child is the still camera that `WATERING_FIELDS::shiftcamera` switched
  // on, so this undoes that change.
  view.object().child(0).setActive(false);
  bot->getInParents<Patrolling_AI_Bot>()->setEnabled(false);
  setRunning(*bot, false);
  log::info("OffAgent");
  after(1, &AI_bot_checkpoint::showcon);
}

void AI_bot_checkpoint::showcon() {
  if (horsecontrolspon) Controls::Instance->Show();
}

void AI_bot_checkpoint::succes() {
  if (success) reportSuccess();
}

}  // namespace brindlemoor
