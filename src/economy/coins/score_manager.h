#pragma once

#include <map>

#include "platform/scene/scene.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// The coin bank of a scene. Every gain and every purchase goes through it.
class ScoreManager : public scene::Component {
 public:
  static inline Ref<ScoreManager> instance;
  static inline const scene::RunState<int> Coins{0};  ///< The last change, as `CoinText` shows it.
  static inline const scene::RunState<int> TotalCoins{0};

  /// Whether the saved balance covers a price. Coins still in flight do not count.
  static bool canAfford(int price);

  /// Six coins fly to the counter, and the balance rises 2 s after the last has set off.
  void AddPoints(int pointsToAdd) { startRoutine(AnimateUICoins(pointsToAdd)); }
  scene::Routine AnimateUICoins(int count) { return fly(count, 6, 2); }
  /// One coin flies for each coin gained.
  void SingleAddPoints(int pointsToAdd) { startRoutine(SingleAnimateUICoins(pointsToAdd)); }
  scene::Routine SingleAnimateUICoins(int count) { return fly(count, count, 0); }
  void AddPointWithOutAnimat(int count) { change(count, count); }
  /// Never refuses: ask `canAfford` first.
  void Subpoint(int pointsToSubtract) { change(-std::int64_t(pointsToSubtract), pointsToSubtract); }
  /// Saves the balance and shows it.
  void UpdateCoinTexts();
  /// Erases the whole saved game.
  void reset();

  Ref<ui::Text> CoinText;
  std::vector<Ref<ui::Text>> TotalcoinsText;
  scene::Template coinPrefab;
  Ref<ui::Rect> canvasRect;
  Ref<ui::Rect> targetUIPosition;
  float spawnInterval = 0.1f;

 private:
  void onCreate() override;
  void onDisable() override;

  scene::Routine fly(int amount, int coins, float secondsToLand);
  void land(int ticket);
  void landLeftovers();
  static void saveInFlight(std::int64_t change);
  void change(std::int64_t amount, std::int64_t shown);
  void showBalance();
  void forgetEverything();

  std::map<int, int> gainsInFlight;  ///< Amounts by ticket.
  int nextTicket = 0;
};

/// A coin that pops up, flies to the bank's counter and is gone. It keeps flying in a pause.
class CoinAnimator : public scene::Component {
 public:
  Ref<ui::Rect> targetUIPosition;
  float scaleUpDuration = 0.3f;
  float jumpHeight = 1.5f;
  float jumpDuration = 0.3f;
  float moveDuration = 1;
  float scaleDownDuration = 0.2f;

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
