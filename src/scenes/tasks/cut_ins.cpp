/*
 * Builds the steps that take the camera away from the player: a single shot in the midst of play,
 * and the outro that closes a level. A shot waits on a hidden object and passes on to the next
 * step through its `next`; the outro leads to no other step and stays inactive until it is
 * switched on.
 */
#include "scenes/levels/shots.h"
#include "scenes/tasks/basics.h"
#include "world/cutscene/cutscene_manager.h"
#include "world/cutscene/shots.h"

namespace brindlemoor::scenes {
namespace {

/// A shot takes only the animal's controls away. On its camera, this takes the farmer's.
class FarmerWaits : public scene::Component {
  void onEnable() override { GameManager::Instance->StickHide(); }
  void onDisable() override {
    // The manager may already be gone when the camera is disabled, as when a level is torn down.
    if (GameManager::Instance) GameManager::Instance->StickShow();
  }
};

}  // namespace

Step tasks::shot(LevelBuilder& level, const data::Node& entry) {
  const data::Node of = entry["of"];
  // A name that an earlier entry gave to a thing wins; anything else is read as a point.
  const bool isThing = of.isScalar() && level.named.contains(of.text());
  const Vec3 subject = (isThing ? level.thing(of).position() : level.point(of)) + math::up;
  auto& shot = addHiddenChild(level.root, "shot").add<ingamecutscene>();
  shot.onstart = true;
  shot.time_ = entry["seconds"].within(0.5, 30).number(3);
  shot.Cutscenecam = level.addView(entry, subject, math::yawOf(level.here - subject) + 25, 8, 2.5f);
  if (level.isOnFoot()) shot.Cutscenecam->object().add<FarmerWaits>();
  whenShown(shot.object(), [&shot, &driver = level.driver] {
    shot.Maincam = driver.MainCamera;
    shot.Player = driver.Player;
  });
  return {shot.object(), [&shot](scene::Object& next) { shot.next = next; }};
}

Step tasks::outro(LevelBuilder& level, const data::Node& entry) {
  Cutscene_Manager& outro = addCutIn(level, entry["shots"], Cutscene_Manager::outro);
  outro.object().setActive(false);
  outro.OnItems = level.things(entry["show"]);
  outro.OffItems = level.things(entry["hide"]);

  // Its cameras go with it, so another holds the last view behind the result panel.
  scene::Object& lastView = addStillCamera(level.root, {}, math::forward).object();
  // The pose is copied on showing, so it is the one the last camera ended with. `back()` needs at
  // least one shot.
  whenShown(lastView, [&lastView, last = outro.Total_Cams.back()] { lastView.setPose(last->object().pose()); });
  outro.OnItems_end = {lastView};
  return {outro.object(), {}, true};
}

}  // namespace brindlemoor::scenes
