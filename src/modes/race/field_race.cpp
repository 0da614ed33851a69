/*
 * Runs a race inside a level: a countdown releases opponents and player, and a trigger at the
 * finish settles the result by the tag of what comes through. The player's animal leads to
 * `success`, or in Free mode to `OnDisableObject`; an opponent leads to the failed box. Free
 * mode's course is made from a template, and its player is moved to the start during a fade.
 */
#include "modes/race/field_race.h"

#include "flow/level/game_manager.h"
#include "flow/level/trigger_script.h"
#include "modes/fight/enemy_manager.h"
#include "platform/device/device.h"
#include "world/player/controls.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void RaceStarter::onCreate() {
  startpanle = GameManager::Instance->CountPanel;
  Controls::Instance->specialAttackOff();
}

// One second of waiting and four calls of a second each put the start 5 s after the first frame.
scene::Routine RaceStarter::countDown() {
  static constexpr const char* calls[] = {"3", "2", "1", "GO!"};
  co_await seconds(1);
  startpanle->setActive(true);
  for (const char* call : calls) {
    startpanle->getInChildren<ui::Text>()->setText(call);
    co_await seconds(1);
  }
  LetsRun();
  if (screenneversleep) device::keepAwake();
}

void RaceStarter::LetsRun() {
  GameManager& driver = *GameManager::Instance;
  startpanle->setActive(false);
  driver.showMiniMap(true);
  if (!Gui_off) Controls::Instance->Show();
  scene::setActive(Opponents, true);
  driver.Animal_btns.at(GameManager::Slot::attack)->setActive(false);
  driver.Animal_btns.at(GameManager::Slot::jump)->setActive(false);
  if (!ifgoatandsheep) return;
  playState(Goat, "Run");
  playState(Sheep, "Run");
}

void race_result::onTriggerEnter(scene::Object& other) {
  if (other.hasTag(tags::animal)) {
    stopGoat();
    stopSheep();
    IsfreeMode ? OnDisableObject() : success();
  } else if (other.hasTag(tags::opponent) || other.hasTag(tags::secondOpponent)) {
    // Stops just the opponent that crossed, while the other runs on. Free mode fails here in the
    // same way.
    GameManager::Instance->ShowFailedBox();
    object().destroy();
    other.hasTag(tags::opponent) ? stopSheep() : stopGoat();
  }
}

void race_result::stopGoat() {
  if (!goatandsheep) return;
  playState(goat, "IdleBaaa");
  ai_GOAT->setActive(false);
}

void race_result::stopSheep() {
  if (!goatandsheep) return;
  playState(sheep, "Take 001");
  ai_SHEEP->setActive(false);
}

void race_result::success() {
  // Both the trigger and the delayed call from `ok` can arrive here; the first takes the flag, so
  // a second one does nothing.
  if (!std::exchange(comp, false)) return;
  Controls::Instance->Hide();
  reportSuccess();
  scene::setActive(Particles, true);
  object().destroy();
}

void race_result::OnDisableObject() {
  EnemyManager::Instance->OnEnableObject();
  Controls::Instance->Show();
  // Gives back what `RaceStarter::onCreate` took away.
  Controls::Instance->specialAttackOn();
  for (const Ref<scene::Object>& part : {goat, sheep, RaceObject_}) {
    if (part) part->destroy();
  }
}

void race_result::ok() {
  racereslt_panl->setActive(false);
  after(1, &race_result::success);
}

// With two winners in the list, the third label is emptied and `thrd` becomes null, so nothing
// stays from an earlier call.
void race_result::result() {
  const auto show = [this](std::size_t place, Ref<scene::Object>& racer, ui::Text& label) {
    racer = place < winnerlist.size() ? winnerlist[place] : nullptr;
    label.setText(racer ? racer->name() : "");
  };
  show(0, first, *f);
  show(1, secnd, *s);
  show(2, thrd, *t);
}

scene::Routine RaceTriggger::lineUp() {
  Controls::Instance->Hide();
  GameManager::Instance->fadein();
  co_await seconds(1);
  EnemyManager::Instance->OnDisableObject();
  const Ref<scene::Object> player = GameManager::Instance->Player;
  if (!player) co_return;  // A last bite came during the fade.
  player->setPose(PlayerRespawnPos->pose());
  // The course's objects come on once the player stands at the start; without a player they stay
  // off.
  OnEnableObjects();
}

void RaceObject::onCreate() {
  // The first one stays; a later one destroys its own object and leaves `Instance` as it was.
  if (Instance) return object().destroy();
  Instance = this;
}

void RaceObject::OnEnableRace() {
  instantiatedObject = scene::instantiate(raceObjectPrefab, RaceObjectPos->pose());
  instantiatedObject->setActive(true);
}

}  // namespace brindlemoor
