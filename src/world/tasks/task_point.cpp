/*
 * Turns a trigger zone into a task that runs once. An entry either runs it directly or shows and
 * binds the action button, and leaving before the press takes the button away again. Both ways
 * meet in `CheckPointTask`, which sets `taskStarted` before it calls the subclass's `runTask`.
 */
#include "world/tasks/task_point.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "world/markers/icon_show.h"
#include "world/player/controls.h"
#include "world/player/farmer.h"

namespace brindlemoor {

bool isFarmerOrAnimal(const scene::Object& object) {
  return object.hasTag(tags::farmer) || object.hasTag(tags::animal);
}

Ref<animation::Animator> animatorOfPlayer(const scene::Object& player) {
  if (!player.hasTag(tags::farmer)) return player.get<animation::Animator>();
  const auto input = player.get<PlayerInputControllerC>();
  return input && input->mainModel ? input->mainModel->get<animation::Animator>() : nullptr;
}

void playState(const Ref<scene::Object>& model, std::string_view state) {
  if (const auto animator = model ? model->get<animation::Animator>() : nullptr) animator->play(state);
}

void TaskPoint::onFirstFrame() {
  // A marker's icon replaces the one set on the point; without a marker the set one stays.
  if (const auto marker = get<IconShow>()) iconImage = marker->iconImage;
}

void TaskPoint::onTriggerEnter(scene::Object& other) {
  // Offered again while it runs, a tutorial would stop the game behind a button that does nothing.
  if (!accepts(other) || taskStarted) return;
  Player = other;
  // Without a button the tutorial is skipped too, as no press could end it.
  if (!ActionButton) return CheckPointTask();

  if (Tutorial) {
    if (GameManager::Instance) GameManager::Instance->Starttutorial(description);
    if (Image) arrow->setActive(true);
  }
  // Farmer and animal can both be inside, or one can enter twice. Removing the listener before
  // adding it keeps it bound once.
  withdrawButton();
  ActionButton->object().setActive(true);
  ActionButton->listeners.add(*this, &TaskPoint::CheckPointTask);
}

void TaskPoint::onTriggerExit(scene::Object& other) {
  // Once the task has started the button is left alone, since another point that shares it may be
  // showing it by then.
  if (accepts(other) && ActionButton && !taskStarted) withdrawButton();
}

void TaskPoint::withdrawButton() {
  ActionButton->object().setActive(false);
  // Removes this point's listener only, so that those of other points on a shared button stay.
  ActionButton->listeners.remove(*this, &TaskPoint::CheckPointTask);
}

void TaskPoint::CheckPointTask() {
  if (std::exchange(taskStarted, true)) return;
  if (ActionButton) {
    if (Tutorial && GameManager::Instance) GameManager::Instance->endtutorial();
    if (Tutorial && Image) arrow->setActive(false);
    withdrawButton();
  }
  runTask();
}

void TaskPoint::hideMarker() {
  if (iconImage) iconImage->object().setActive(false);
}

void TaskPoint::SetAllActive(const scene::Objects& list, bool active, std::string_view listName) const {
  for (std::size_t index = 0; index < list.size(); ++index) {
    if (list[index]) {
      list[index]->setActive(active);
    } else {
      log::warning("[{}] '{}': {}[{}] is empty or destroyed.", typeName(), object().name(), listName, index);
    }
  }
}

void TaskPoint::comp() {
  hideMarker();
  reportSuccess();
  Controls::Instance->Hide();
}

}  // namespace brindlemoor
