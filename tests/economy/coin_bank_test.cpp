/*
 * Drives the coin bank on a bare screen and compares the balance in the store with what is shown,
 * before, during and after the coins' flight. Gains reach the saved balance late, so several tests
 * end the game in mid-flight and open a new bank to see that each gain is credited exactly once.
 */
#include "scenes/screens/coin_bank.h"

#include <limits>

#include "economy/coins/number_tween.h"
#include "flow/names.h"
#include "platform/store/saved_game.h"
#include "platform/store/store.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class CoinBank : public GameTest {
 protected:
  CoinBank() { open(); }

  void open() {
    scene::assemble([] { scenes::addCoinBank(scenes::theme::addCoinCounter(scenes::theme::addScreen("Screen"))); });
    step();
  }
  static ScoreManager& bank() { return *ScoreManager::instance; }
  static int saved() { return store::get(keys::coins); }
};

TEST_F(CoinBank, AGainFliesAsSixCoinsAndIsCreditedAfterItsFlight) {
  frameSeconds = 0.01f;
  bank().AddPoints(200);
  run(0.6f);
  EXPECT_EQ(scene::findAll<CoinAnimator>().size(), 6u);
  // 2.55 seconds after the gain nothing is saved yet; the next tenth of a second brings the
  // credit.
  run(1.95f);
  EXPECT_EQ(saved(), 0);
  run(0.1f);
  EXPECT_EQ(saved(), 200);
  EXPECT_TRUE(shows("200"));
  EXPECT_TRUE(scene::findAll<CoinAnimator>().empty());

  bank().SingleAddPoints(3);
  run(0.31f);
  EXPECT_EQ(*ScoreManager::Coins, 203);
  bank().Subpoint(250);
  EXPECT_EQ(*ScoreManager::Coins, 250);
  // The saved balance may go below zero: 203 - 250 = -47.
  EXPECT_EQ(saved(), -47);
}

TEST_F(CoinBank, GainsInFlightAreCreditedOnceWhenTheGameQuits) {
  bank().AddPoints(10);
  // Long enough for the 10 to land, so only the 200 and the 5 are in flight at the restart.
  run(2.7f);
  bank().AddPoints(200);
  bank().AddPoints(5);
  restart();
  open();
  // Time for a second credit to show up, if there were one: 10 + 200 + 5 must stay 215.
  run(3);
  EXPECT_EQ(saved(), 215);
}

TEST_F(CoinBank, CoinsInFlightWhenTheGameDiesAreCreditedOnceAtTheNextStart) {
  bank().AddPointWithOutAnimat(1000);
  bank().AddPoints(200);
  step();
  // The game dies here: the next one starts from what has been saved so far.
  auto left = std::make_shared<store::MemoryStorage>();
  // Copied before the restart, so the next game sees nothing that an orderly end might still
  // write.
  left->values = dynamic_cast<store::MemoryStorage&>(*setup.storage).values;
  setup.storage = left;
  restart();
  EXPECT_EQ(saved(), 1000);
  // Opening the bank is what credits the 200 left over; the restart alone leaves 1000.
  open();
  EXPECT_EQ(saved(), 1200);
  EXPECT_TRUE(shows("1200"));

  // A second bank leaves alone what the first one still has in flight.
  bank().AddPoints(30);
  open();
  EXPECT_EQ(saved(), 1200);
  run(3);
  EXPECT_EQ(saved(), 1230);
  restart();
  open();
  EXPECT_EQ(saved(), 1230);
}

TEST_F(CoinBank, ErasingTheSaveAlsoDropsTheBalanceAndWhatIsInFlight) {
  bank().AddPointWithOutAnimat(700);
  bank().AddPoints(200);
  bank().reset();
  run(3);
  EXPECT_FALSE(shows("700"));
  bank().AddPointWithOutAnimat(1);
  // Neither the erased 700 nor the 200 in flight may come back with this new coin.
  EXPECT_EQ(saved(), 1);
}

TEST_F(CoinBank, TheBalanceStopsAtItsLimits) {
  constexpr int most = std::numeric_limits<int>::max();
  bank().AddPointWithOutAnimat(most);
  bank().AddPointWithOutAnimat(1);
  EXPECT_EQ(saved(), most);
  // The balance goes from the maximum to 0, then to minus the maximum, and the third time stops at
  // the minimum.
  for (int times = 0; times < 3; ++times) bank().Subpoint(most);
  EXPECT_EQ(saved(), std::numeric_limits<int>::min());
}

TEST_F(CoinBank, ACountUpWaitsThenEndsOnItsValue) {
  auto& count = make<NumberTween>([](NumberTween& made) {
    made.numberText = made.object().add<ui::Text>();
    made.delay = 1;
  });
  run(0.9f);
  EXPECT_EQ(count.numberText->text(), "0");
  // Two seconds in, one of them spent waiting, the count is halfway; it ends at three seconds.
  run(1.1f);
  EXPECT_NEAR(count.currentValue, 50, 1);
  run(1.1f);
  EXPECT_EQ(count.numberText->text(), "100");

  make<NumberTween>();
  expectError("Please assign a Text component");
}

}  // namespace
}  // namespace brindlemoor
