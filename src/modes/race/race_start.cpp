/*
 * Takes a race from the closed gates to the run. The level's ID picks a slot, whose camera shows
 * during the countdown; `LetsRun` then hands over to the player's camera and controls, opens that
 * slot's gates and wakes its opponents. `RotateCamera` serves the other end of the race.
 */
#include "modes/race/race_start.h"

#include "flow/level/game_manager.h"
#include "modes/race/race_mode_manager.h"
#include "platform/device/device.h"
#include "presentation/sound.h"

namespace brindlemoor {
namespace {

// The position is the slot and the value the level's ID: ID 5 gives slot 3, and ID 12 gives slot
// 7, the wagon race. It must stay in step with `levelData` and `wagonSlot`.
constexpr std::array levelOfSlot{0, 2, 3, 5, 7, 8, 10, 12};
constexpr float circlingSpeed = 25;

void blendRotations(const scene::Objects& wings, Quat target, float t) {
  // Blends from where the wing is now, not from where it began, so the swing runs ahead of `t`:
  // steps of 0.1 and 0.2 cover 0.1 and then 0.28 of the way.
  for (const Ref<scene::Object>& wing : wings) wing->setLocalRotation(math::lerp(wing->localRotation(), target, t));
}

}  // namespace

void Doors::onFirstFrame() {
  leftOpenRot = math::angleAxis(-openAngle, math::up);
  rightOpenRot = math::angleAxis(openAngle, math::up);
  SetDoorsRotation(closedRot);
}

void Doors::SetDoorsRotation(Quat rot) {
  for (const Ref<scene::Object>& wing : LeftDoors) wing->setLocalRotation(rot);
  for (const Ref<scene::Object>& wing : RightDoors) wing->setLocalRotation(rot);
}

void Doors::swingTo(Quat left, Quat right) {
  // Two swings at once would pull the same wings to different targets, so the running one is ended
  // first.
  stopAllRoutines();
  startRoutine(LerpDoors(left, right));
}

scene::Routine Doors::LerpDoors(Quat leftTarget, Quat rightTarget) {
  for (float t = 0; t < 1;) {
    t += time::delta() * openSpeed;
    blendRotations(LeftDoors, leftTarget, t);
    blendRotations(RightDoors, rightTarget, t);
    co_await nextFrame();
  }
}

int RaceStart_Mode3::GetLevelIndex(int gameID) {
  const auto slot = std::ranges::find(levelOfSlot, gameID);
  return slot == levelOfSlot.end() ? -1 : int(slot - levelOfSlot.begin());
}

void RaceStart_Mode3::onFirstFrame() {
  countdownText = startPanel->getInChildren<ui::Text>();
  levelIndex = GetLevelIndex(GameManager::Instance->ID);
  if (levelIndex >= 0) levelData[levelIndex].RaceStartCam->object().setActive(true);
  startRoutine(countDown());
}

scene::Routine RaceStart_Mode3::countDown() {
  static constexpr std::array calls{"3", "2", "1", "GO!"};
  co_await seconds(0.8f);
  startPanel->setActive(true);
  for (const char* call : calls) {
    countdownText->setText(call);
    co_await seconds(1);
  }
  LetsRun();
  device::keepAwake();
}

void RaceStart_Mode3::LetsRun() {
  startPanel->setActive(false);
  // The wagon race has its own camera target and controls, so the shared race manager is left
  // alone.
  if (levelIndex == wagonSlot) {
    scene::setActive({CameraTarget_level13, Controls_level13}, true);
  } else {
    RaceModeManager& manager = *RaceModeManager::Instance;
    manager.Player->alwaysForward = true;
    manager.ShowUi();
    manager.RaceCamera->get<render::Camera>()->setEnabled(true);
  }
  // Without a slot the player may still ride, but there are no gates or opponents to index.
  if (levelIndex < 0) return;

  const LevelData& slot = levelData[levelIndex];
  slot.LevelRaceStart->OpenDoors();
  scene::setActive(slot.Opponents, true);
  slot.RaceStartCam->object().setActive(false);
}

void RotateCamera::onFirstFrame() {
  if (const auto cheering = get<audio::Source>(); cheering && isSoundOn()) cheering->setEnabled(true);
}

// Scaled by the frame time, so the pace of the circle does not depend on the frame rate.
void RotateCamera::onFrame() { object().rotateAround(target->position(), math::up, circlingSpeed * time::delta()); }

}  // namespace brindlemoor
