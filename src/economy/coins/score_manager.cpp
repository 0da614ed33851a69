#include "economy/coins/score_manager.h"

#include <limits>

#include "flow/names.h"
#include "platform/store/store.h"
#include "platform/tween/tween.h"

namespace brindlemoor {
namespace {

int saturated(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool ScoreManager::canAfford(int price) { return store::get(keys::coins) >= price; }

void ScoreManager::onCreate() {
  instance = this;
  *TotalCoins = store::get(keys::coins);
  UpdateCoinTexts();
  store::onErased().add(*this, &ScoreManager::forgetEverything);
}

// The scene is ending or the game quits: what has been earned must not be lost with it.
void ScoreManager::onDisable() {
  while (!gainsInFlight.empty()) land(gainsInFlight.begin()->first);
}

scene::Routine ScoreManager::fly(int amount, int coins, float secondsToLand) {
  const int ticket = nextTicket++;
  gainsInFlight[ticket] = amount;
  for (int coin = 0; coin < coins; ++coin) {
    ui::rectOf(scene::instantiate(coinPrefab, &canvasRect->object())).setAnchoredPosition({0, 0});
    co_await seconds(spawnInterval);
  }
  if (secondsToLand > 0) co_await seconds(secondsToLand);
  land(ticket);
}

void ScoreManager::land(int ticket) {
  if (const auto gain = gainsInFlight.extract(ticket)) change(gain.mapped(), std::int64_t(*Coins) + gain.mapped());
}

void ScoreManager::change(std::int64_t amount, std::int64_t shown) {
  *Coins = saturated(shown);
  *TotalCoins = saturated(*TotalCoins + amount);
  if (CoinText) CoinText->setText(std::to_string(*Coins));
  UpdateCoinTexts();
}

void ScoreManager::UpdateCoinTexts() {
  store::set(keys::coins, *TotalCoins);
  showBalance();
}

void ScoreManager::showBalance() {
  for (const Ref<ui::Text>& label : TotalcoinsText) {
    if (label) label->setText(std::to_string(*TotalCoins));
  }
}

void ScoreManager::reset() { store::eraseAll(); }

void ScoreManager::forgetEverything() {
  gainsInFlight.clear();
  *TotalCoins = 0;
  showBalance();
}

void CoinAnimator::onFirstFrame() {
  using tween::Ease;
  targetUIPosition = ScoreManager::instance->targetUIPosition;
  scene::Object& coin = object();
  coin.setLocalScale(Vec3(0));
  tween::sequence(*this)
      .append(tween::scale(*this, coin, Vec3(1), scaleUpDuration).ease(Ease::OutBack))
      .append(tween::moveY(*this, coin, coin.position().y + jumpHeight, jumpDuration).ease(Ease::OutQuad))
      .append(tween::move(*this, coin, targetUIPosition->object().position(), moveDuration).ease(Ease::InQuad))
      .append(tween::scale(*this, coin, Vec3(0), scaleDownDuration).ease(Ease::InBack))
      .realTime()
      .onComplete([&coin] { coin.destroy(); });
}

}  // namespace brindlemoor
