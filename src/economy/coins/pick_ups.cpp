/*
 * Pays for coins on touch and draws them to a magnet. The magnet only marks a coin and names its
 * own object as the target; the coin then moves itself each frame. Arriving pays nothing in
 * itself: the points come from the trigger.
 */
#include "economy/coins/pick_ups.h"

#include "economy/coins/score_manager.h"
#include "flow/level/game_manager.h"
#include "platform/physics/queries.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

void PickCoins::onTriggerEnter(scene::Object& other) {
  // Two may touch it before it is gone at the end of the frame.
  if (!isFarmerOrAnimal(other) || std::exchange(taken, true)) return;
  GameManager::Instance->Fx_Coins();
  ScoreManager::instance->AddPoints(10);
  object().destroy();
}

void Coin::Magnetize(scene::Object& player) {
  target = player;
  isMagnetized = true;
}

void Coin::onFrame() {
  if (!isMagnetized || !target) return;
  // Never passes the target. At speed 12 and 60 frames a second a step is 0.2.
  object().setPosition(math::moveTowards(object().position(), target->position(), moveSpeed * time::delta()));
}

void CoinMagnet::ActivateMagnet() {
  if (!magnetActive) startRoutine(attract());
}

scene::Routine CoinMagnet::attract() {
  magnetActive = true;
  for (float elapsed = 0; elapsed < magnetDuration; elapsed += time::delta()) {
    // Searched afresh each frame for coins newly in reach; a marked one keeps coming after the
    // magnet stops.
    for (const Ref<scene::Object>& near : physics::overlapSphere(object().position(), magnetRadius)) {
      if (const auto coin = near->hasTag(tags::coin) ? near->get<Coin>() : nullptr) coin->Magnetize(object());
    }
    co_await nextFrame();
  }
  magnetActive = false;
}

}  // namespace brindlemoor
