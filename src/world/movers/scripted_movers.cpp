/*
 * Slides a train along its line by the time since departure, and blends a goat toward a pose while
 * its flag is set. Each departure restarts the clock and a delayed horn.
 */
#include "world/movers/scripted_movers.h"

#include "flow/level/game_manager.h"

namespace brindlemoor {

bool TrainMovement::movesIn(int levelId) { return std::ranges::count(std::array{0, 4, 7, 9, 13, 16}, levelId) > 0; }

void TrainMovement::onFirstFrame() {
  moves = movesIn(GameManager::Instance->ID);
  journeyLength = glm::distance(startPoint->position(), endPoint->position());
  object().setPosition(startPoint->position());
  if (moves) depart();
}

void TrainMovement::onFrame() {
  const float share = moves ? math::progress(float(time::now() - startTime) * speed, journeyLength) : 0;
  if (share >= 1) depart();
  // At a share of 1 the train has just departed again, so it is put at the start, not the end.
  object().setPosition(math::lerp(startPoint->position(), endPoint->position(), share < 1 ? share : 0));
}

void TrainMovement::depart() {
  startTime = time::now();
  startRoutine(soundHorn());
}

scene::Routine TrainMovement::soundHorn() {
  co_await seconds(startSoundDelay);
  const GameManager& driver = *GameManager::Instance;
  // Checked after the delay, so a level won meanwhile stays silent.
  if (!driver.IsLevelSucees && driver.currentmode != ModeIndex::Free) get<audio::Source>()->playOneShot(startSound);
}

void GoatLerp::onFrame() {
  if (lerp) blend(*Goat, endp->pose());
}

}  // namespace brindlemoor
