/*
 * Kills a shopping game 200 times and checks after each death that the save holds no purchase
 * without its payment and no payment without its purchase. A forked child earns and buys on the
 * save folder while the parent sleeps for a random time, kills it and opens the same folder. The
 * parent closes its own save before each fork, and every new child goes on from what the last one
 * left.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "economy/coins/score_manager.h"
#include "economy/store/outfit_keys.h"
#include "platform/store/save_folder.h"
#include "scenes/economy.h"
#include "support/process.h"
#include "support/screen_test.h"

namespace brindlemoor {
namespace {

/// A prime, while every price is a multiple of 100: no sum of prices that went astray is a whole number of wages.
constexpr int wage = 1009;

class SuddenDeath : public ScreenTest {
 protected:
  struct Ware {
    std::string tab, swatch, key;
    int price;
  };

  SuddenDeath() {
    const scenes::Economy::Outfits& prices = scenes::economy().outfits;
    // The labels count from 1 and the indexes from 0, so index 1 is "Coat 2". Index 0 of each kind
    // is left out of the wares.
    for (int i = 1; i < coatCount; ++i)
      wares.push_back({"Coat", fmt::format("Coat {}", i + 1), coatKey(i), prices.coats[i]});
    for (int i = 1; i < OutfitKeys::count; ++i) {
      wares.push_back({"Mane", fmt::format("Mane {}", i + 1), hairKeys.ownership(i), prices.manes[i]});
      wares.push_back({"Saddle", fmt::format("Saddle {}", i + 1), seatKeys.ownership(i), prices.saddles[i]});
    }
  }

  void openSave() {
    setup.storage = std::make_shared<store::SaveFolder>(folder.path);
    restart();
  }
  void closeSave() {
    application.reset();
    setup.storage.reset();
  }

  /// Earns, and buys through the stable's own buttons, starting over when it owns everything.
  [[noreturn]] void shopForEver(int readyPipe) {
    openSave();
    open(scene_names::playerStore);
    // Closing the pipe is the signal that the game is up: the parent's read() then returns 0.
    close(readyPipe);
    while (!HasFailure()) {
      for (const Ware& ware : wares) {
        if (store::get(ware.key) == 1) continue;
        ScoreManager::instance->AddPoints(wage);
        while (!ScoreManager::canAfford(ware.price)) ScoreManager::instance->AddPointWithOutAnimat(wage);
        for (const std::string& button : {ware.tab, ware.swatch, std::string("Buy")}) {
          click(button);
          run(0.5f);
        }
      }
      store::eraseAll();
    }
    // Reached only after a failure. It skips the parent's teardown, and the parent sees an exit
    // instead of a kill.
    _exit(1);
  }

  void killWhileShopping(std::chrono::microseconds after) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) shopForEver(ready[1]);
    // With its own copy of the write end open, the parent would wait in read() for ever.
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(after);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  TemporaryFolder folder;
  std::vector<Ware> wares;
};

TEST_F(SuddenDeath, NeverSeparatesAPriceFromWhatItBought) {
  math::Random moments(1);
  int timesOwningSomething = 0;
  for (int death = 0; death < 200; ++death) {
    SCOPED_TRACE(death);
    closeSave();
    ASSERT_NO_FATAL_FAILURE(killWhileShopping(std::chrono::microseconds(moments.range(0, 60'000))));
    openSave();
    int spent = 0;
    // An owned ware has the value 1, so the sum is the price of all that was bought. With three
    // wages earned and 500 spent, 2527 + 500 = 3027 = 3 * 1009; had the price not been taken, 3527
    // would leave a remainder of 500.
    for (const Ware& ware : wares) spent += store::get(ware.key) * ware.price;
    ASSERT_EQ((store::get(keys::coins) + spent) % wage, 0);
    timesOwningSomething += spent > 0;
  }
  closeSave();
  // Kills that all came before the first purchase would prove nothing.
  EXPECT_GT(timesOwningSomething, 0);
  EXPECT_THAT(warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace brindlemoor
