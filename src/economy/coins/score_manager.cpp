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
  landLeftovers();
  store::onErased().add(*this, &ScoreManager::forgetEverything);
}

// The scene is ending or the game quits: what has been earned must not be lost with it.
void ScoreManager::onDisable() {
  while (!gainsInFlight.empty()) land(gainsInFlight.begin()->first);
}

// A gain in flight is saved in the same frame as whatever paid it out, and lands in the balance in one frame's
// commit, so that a game that dies in between neither loses it nor pays it twice.
scene::Routine ScoreManager::fly(int amount, int coins, float secondsToLand) {
  const int ticket = nextTicket++;
  gainsInFlight[ticket] = amount;
  saveInFlight(amount);
  for (int coin = 0; coin < coins; ++coin) {
    ui::rectOf(scene::instantiate(coinPrefab, &canvasRect->object())).setAnchoredPosition({0, 0});
    co_await seconds(spawnInterval);
  }
  if (secondsToLand > 0) co_await seconds(secondsToLand);
  land(ticket);
}

void ScoreManager::land(int ticket) {
  if (const auto gain = gainsInFlight.extract(ticket)) {
    saveInFlight(-std::int64_t(gain.mapped()));
    change(gain.mapped(), std::int64_t(*Coins) + gain.mapped());
  }
}

// Coins that were still flying when the game last stopped without landing them: no routine of this run owns them.
void ScoreManager::landLeftovers() {
  std::int64_t owned = 0;
  for (const Ref<ScoreManager>& bank : scene::findAll<ScoreManager>()) {
    if (bank == this) continue;
    for (const auto& [ticket, amount] : bank->gainsInFlight) owned += amount;
  }
  const std::int64_t left = store::get(keys::coinsInFlight) - owned;
  if (left == 0) return;
  saveInFlight(-left);
  change(left, left);
}

void ScoreManager::saveInFlight(std::int64_t change) {
  store::set(keys::coinsInFlight, saturated(store::get(keys::coinsInFlight) + change));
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
