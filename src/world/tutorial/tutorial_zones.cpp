/*
 * Shows controls and explanations when an animal enters a zone, in some cases with the time scale
 * at 0. Onboarding has two halves, and its zone remains so that `End` can undo the entry; the
 * other zones destroy themselves and leave what they showed on screen.
 */
#include "world/tutorial/tutorial_zones.h"

#include "flow/level/game_manager.h"
#include "platform/physics/collider.h"

namespace brindlemoor {
namespace {

void stopGameAndLeave(scene::Object& zone) {
  zone.get<physics::BoxCollider>()->setEnabled(false);
  time::setScale(0);
  zone.destroy();
}

}  // namespace

void button_onboarding::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal)) return;
  if (parent) moveButtonsTo(parent);
  scene::setActive({Fader, button, button2, info, info2}, true);
  if (stop_) time::setScale(0);
  get<physics::BoxCollider>()->setEnabled(false);
}

void button_onboarding::End() {
  time::setScale(1);
  moveButtonsTo(curruntparent);
  // The buttons are not in this list, so they stay visible in their usual place.
  scene::setActive({Fader, info2, info}, false);
}

void button_onboarding::moveButtonsTo(const Ref<scene::Object>& holder) {
  button->setParent(&*holder);
  if (button2) button2->setParent(&*holder);
}

void spattack_tut::onTriggerEnter(scene::Object& other) {
  if (!check || !other.hasTag(tags::animal)) return;
  GameManager::Instance->StickHide();
  GameManager::Instance->Starttutorial(descrition);
  scene::setActive({tutorial_btn, AnimatedImage}, true);
  // The target's height is replaced by the animal's own, so it turns without tilting: from height
  // 1, a target at height 4 is looked at as if at 1.
  if (lookat_) other.lookAt({lookat_->position().x, other.position().y, lookat_->position().z});
  stopGameAndLeave(object());
}

void sprintTut::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal)) return;
  const Ref<scene::Object>& box = GameManager::Instance->tutorialdescription;
  box->getInChildren<ui::Text>()->setText(description);
  scene::setActive({SprintBTn, ArrowIMage, box, SprintMain}, true);
  object().destroy();
}

void tutorial_enable::onTriggerEnter(scene::Object& other) {
  if (!check || !other.hasTag(tags::animal)) return;
  tutorial->setActive(true);
  stopGameAndLeave(object());
}

}  // namespace brindlemoor
