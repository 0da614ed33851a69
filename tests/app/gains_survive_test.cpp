#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/coins/pick_ups.h"
#include "economy/coins/score_manager.h"
#include "economy/minigames/coin_games.h"
#include "economy/minigames/mystery_gift.h"
#include "economy/minigames/spin_wheel.h"
#include "economy/rewards/level_reward.h"
#include "economy/rewards/reward_manager.h"
#include "flow/level/trigger_script.h"
#include "flow/player_data.h"
#include "platform/device/device.h"
#include "platform/store/save_folder.h"
#include "scenes/economy.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using Clock = std::chrono::steady_clock;

/// What the game that is to be killed tells the test, in memory that both processes share.
struct Beacon {
  std::atomic<int> frames = 0;               ///< Frames that have reached their late pass since the watch began.
  std::atomic<int> gainFrame = -1;           ///< The frame in which the gain's first coin took off.
  std::atomic<int> landFrame = -1;           ///< The frame in which the gain reached the balance.
  std::atomic<int> before = 0;               ///< The saved balance just before the gain.
  std::atomic<int> paid = 0;                 ///< What the gain is worth, known when it takes off.
  std::atomic<std::int64_t> frameNanos = 0;  ///< How long the last frame took.

  void clear() {
    frames = 0;
    gainFrame = landFrame = -1;
    before = paid = 0;
    frameNanos = 0;
  }
};

struct Gain;

/// Watches, from the game's own frame loop, for the gain's coins to take off and to land.
class GainWatch : public scene::Component {
 public:
  Beacon* beacon = nullptr;
  const Gain* gain = nullptr;

 private:
  void onLateFrame() override {
    const Clock::time_point now = Clock::now();
    if (lastFrame) beacon->frameNanos = std::chrono::nanoseconds(now - *lastFrame).count();
    lastFrame = now;
    const int frame = ++beacon->frames;
    if (beacon->gainFrame < 0 && !scene::findAll<CoinAnimator>().empty()) {
      beacon->paid = worth();
      beacon->gainFrame = frame;
    }
    if (beacon->landFrame < 0 && *ScoreManager::TotalCoins != beacon->before) beacon->landFrame = frame;
    // A game on a screen spends much of each frame waiting for it. This one waits before the frame is saved, so that
    // a kill aimed at a frame falls on either side of its commit.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int worth() const;

  std::optional<Clock::time_point> lastFrame;
};

class KilledAfterAGain;

struct Gain {
  const char* name;
  int coins;          ///< 0 when only the game knows, as it pays.
  const char* level;  ///< What a plain level holds for it; null for the screens round the game.
  std::function<void(KilledAfterAGain&)> prepare, earn;
  /// Whether the saved game holds what paid the gain out; null when that is not saved.
  std::function<bool()> causeKept;
};

int GainWatch::worth() const {
  return gain->coins > 0 ? gain->coins : CoinX::multiplier * scene::find<CoinX>()->rewardAmount;
}

void PrintTo(const Gain& gain, std::ostream* out) { *out << gain.name; }

/// A gain is saved with what paid it out, so a game that dies at any moment after it neither loses it nor pays it
/// twice. Each gain is made in a real game on a real save folder, which is then killed.
class KilledAfterAGain : public LevelTest, public testing::WithParamInterface<Gain> {
 public:
  using GameTest::click, GameTest::runUntil, LevelTest::driver;

  /// Today's reward has been collected unless `saved` says otherwise.
  void openScreen(const char* sceneName, std::vector<std::pair<std::string, int>> saved = {}) {
    saved.emplace(saved.begin(), "NextDay", device::today().dayOfYear + 1);
    restart();
    for (const auto& [key, value] : saved) store::set(key, value);
    startAdServices();
    scene::load(sceneName);
    run(1);
  }
  void startPlainLevel() { startLevel(ModeIndex::Family, 1); }
  void passAdvert() {
    if (runUntil([this] { return isAdShowing(); }, 2)) closeAd();
  }
  void watchVideoOf(std::string_view button) {
    click(button);
    ASSERT_TRUE(runUntil([this] { return isAdShowing(); }, 2));
    watchAd();
    step(2);
  }
  /// Walks into the reward point and watches its video; the post-reward popup is then up.
  void earnAtThePoint() {
    driver().Player->setPosition(scene::find<LevelReward>()->object().position());
    run(0.1f);
    watchVideoOf("Watch");
  }
  void winThePlainLevel() {
    reportSuccess();
    run(4.1f);
    passAdvert();
  }

 protected:
  static constexpr float gainSeconds = 3;

  struct Outcome {
    int before, paid, balance, afterAnotherStart;
    bool gainSaved;  ///< The frame in which the gain was made had been saved when the game died.
    std::optional<bool> causeKept;
  };

  KilledAfterAGain() {
    void* shared = mmap(nullptr, sizeof(Beacon), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(shared, MAP_FAILED);
    beacon = new (shared) Beacon;
    if (GetParam().level) usePlainLevel(ModeIndex::Family, 1, GetParam().level);
    application.reset();
  }
  ~KilledAfterAGain() override { munmap(beacon, sizeof(Beacon)); }

  void openSave() {
    setup.storage = std::make_shared<store::SaveFolder>(folder->path);
    restart();
  }
  void closeSave() {
    application.reset();
    setup.storage.reset();
  }

  [[noreturn]] void makeTheGain() {
    openSave();
    GetParam().prepare(*this);
    run(gainSeconds);  // Whatever came before has landed.
    beacon->before = store::get(keys::coins);
    make<GainWatch>([this](GainWatch& watch) {
      watch.beacon = beacon;
      watch.gain = &GetParam();
    });
    GetParam().earn(*this);
    run(20 * gainSeconds);  // Till the test kills it.
    _exit(0);
  }
  bool hasEnded(pid_t game) {
    siginfo_t info{};
    return waitid(P_PID, id_t(game), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
  }

  /// Kills the game at a random moment of the frame that `isDue` picks, and says what the save then holds.
  Outcome killAndRestart(const std::function<bool(const Beacon&)>& isDue, math::Random& moments) {
    folder.emplace();
    beacon->clear();
    const pid_t game = fork();
    if (game == 0) makeTheGain();
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(1);
    while (!isDue(*beacon) && Clock::now() < giveUp && !hasEnded(game)) {
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    const bool due = isDue(*beacon);
    const int framesAtDue = beacon->frames;
    const auto nanosAtDue = int(beacon->frameNanos);
    std::this_thread::sleep_for(std::chrono::nanoseconds(moments.range(0, int(2 * beacon->frameNanos + 1))));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(due && WIFSIGNALED(status)) << fmt::format(
        "the game ended with {} after {} frames ({} at due, {} ns); the gain in frame {}, its landing in frame {}",
        status, int(beacon->frames), framesAtDue, nanosAtDue, int(beacon->gainFrame), int(beacon->landFrame));

    Outcome outcome{beacon->before, beacon->paid, 0, 0, beacon->gainFrame >= 0 && beacon->frames > beacon->gainFrame};
    openSave();
    if (GetParam().causeKept) outcome.causeKept = GetParam().causeKept();
    openScreen(scene_names::mainMenu);
    outcome.balance = store::get(keys::coins);
    run(gainSeconds);
    restart();
    openScreen(scene_names::mainMenu);
    outcome.afterAnotherStart = store::get(keys::coins);
    closeSave();
    return outcome;
  }

  Beacon* beacon = nullptr;
  std::optional<TemporaryFolder> folder;
};

const auto pressedAfterTheVideo = [](KilledAfterAGain& game) { game.click("OK"); };

const Gain gains[] = {
    {"DailyGift", 200, nullptr,
     [](KilledAfterAGain& game) {
       game.openScreen(scene_names::mainMenu, {{"NextDay", device::today().dayOfYear}});
     },
     [](KilledAfterAGain& game) {
       game.click("Day 1");
       game.click("OK");
     },
     [] { return store::get("CollectedDay") == 1 && store::get("NextDay") == device::today().dayOfYear + 1; }},
    {"DailyGiftDoubled", 200, nullptr,
     [](KilledAfterAGain& game) {
       game.openScreen(scene_names::mainMenu, {{"NextDay", device::today().dayOfYear}});
       game.click("Day 1");
     },
     [](KilledAfterAGain& game) { game.watchVideoOf("Double"); }, nullptr},
    {"MenuCoins", 1000, nullptr, [](KilledAfterAGain& game) { game.openScreen(scene_names::mainMenu); },
     [](KilledAfterAGain& game) { game.watchVideoOf("Free Coins"); }, nullptr},
    {"CoinOfferOf500", 500, nullptr,
     [](KilledAfterAGain& game) {
       game.openScreen(scene_names::mainMenu, {{"Get500Coin", scenes::economy().offers.coins500 - 1}});
       game.click("Store");
     },
     [](KilledAfterAGain& game) { game.watchVideoOf("500 Coins"); }, [] { return store::get("Get500Coin") == 0; }},
    {"CoinOfferOf1000", 1000, nullptr,
     [](KilledAfterAGain& game) {
       game.openScreen(scene_names::mainMenu, {{"Get1000Coin", scenes::economy().offers.coins1000 - 1}});
       game.click("Store");
     },
     [](KilledAfterAGain& game) { game.watchVideoOf("1000 Coins"); }, [] { return store::get("Get1000Coin") == 0; }},
    {"StableCoins", 500, nullptr, [](KilledAfterAGain& game) { game.openScreen(scene_names::playerStore); },
     [](KilledAfterAGain& game) { game.watchVideoOf("Free Coins"); }, nullptr},
    {"WonLevel", 200, "", [](KilledAfterAGain& game) { game.startPlainLevel(); },
     [](KilledAfterAGain& game) { game.winThePlainLevel(); },
     [] { return PlayerData::CurrentLevelOfMode(ModeIndex::Family) == 2; }},
    {"WonLevelDoubled", 200, "",
     [](KilledAfterAGain& game) {
       game.startPlainLevel();
       game.winThePlainLevel();
     },
     [](KilledAfterAGain& game) { game.watchVideoOf("Double"); }, nullptr},
    {"PickUp", 10, "coins: [{from: [-70, 14], to: [-55, 14], count: 2}]",
     [](KilledAfterAGain& game) { game.startPlainLevel(); },
     [](KilledAfterAGain& game) { game.driver().Player->setPosition(scene::find<PickCoins>()->object().position()); },
     nullptr},
    {"CashBriefcase", 250, "things: [reward: {is: CashBriefcase, at: meadow, offset: [0, 10]}]",
     [](KilledAfterAGain& game) { game.startPlainLevel(); },
     [](KilledAfterAGain& game) {
       game.earnAtThePoint();
       pressedAfterTheVideo(game);
     },
     nullptr},
    {"SpinWheel", 200, "things: [reward: {is: SpinWheel, at: meadow, offset: [0, 10]}]",
     [](KilledAfterAGain& game) {
       game.startPlainLevel();
       game.earnAtThePoint();
       SpiningManager::instance->object().setLocalEuler({0, 0, 0});
     },
     [](KilledAfterAGain& game) { game.click("Spin"); }, nullptr},
    {"MysteryGift", 500, "things: [reward: {is: MistryBox, at: meadow, offset: [0, 10]}]",
     [](KilledAfterAGain& game) {
       game.startPlainLevel();
       game.earnAtThePoint();
       pressedAfterTheVideo(game);
       RewardManager::Instance->MistryBox_Panel->get<MistryGift>()->rewards.assign(3, {"500", {}});
     },
     [](KilledAfterAGain& game) { game.click("Gift 1"); }, nullptr},
    {"CoinMultiplier", 0, "things: [reward: {is: _2XReward, at: meadow, offset: [0, 10]}]",
     [](KilledAfterAGain& game) {
       game.startPlainLevel();
       game.earnAtThePoint();
       pressedAfterTheVideo(game);
     },
     [](KilledAfterAGain& game) {
       const Ref<scene::Object> arrow = scene::find<CoinX>()->arrow;
       ASSERT_TRUE(game.runUntil([&] { return std::abs(arrow->localPosition().x) < 10; }));
       game.watchVideoOf("Stop");
     },
     nullptr},
};

TEST_P(KilledAfterAGain, KeepsItOnceWithWhatPaidItOut) {
  constexpr int kills = 7, killsWhileLanding = 3;
  const Gain& gain = GetParam();
  math::Random moments(std::hash<std::string_view>()(gain.name));
  int kept = 0, lost = 0, paidTwice = 0, apartFromTheCause = 0;
  for (int death = 0; death < kills + killsWhileLanding; ++death) {
    SCOPED_TRACE(death);
    const bool whileLanding = death >= kills;
    const int frame = death == 0 ? 0 : moments.range(0, int(gainSeconds / frameSeconds) + 1);
    const Outcome outcome = killAndRestart(
        [&](const Beacon& seen) {
          if (whileLanding) return seen.landFrame >= 0;
          return seen.gainFrame >= 0 && seen.frames >= seen.gainFrame + frame;
        },
        moments);
    const int gained = outcome.balance - outcome.before;
    EXPECT_GT(outcome.paid, 0);
    EXPECT_THAT(gained, testing::AnyOf(0, outcome.paid));
    kept += gained == outcome.paid;
    lost += outcome.gainSaved && gained == 0;
    EXPECT_TRUE(gained != 0 || !outcome.gainSaved) << "the gain was lost";
    paidTwice += gained > outcome.paid || outcome.afterAnotherStart != outcome.balance;
    EXPECT_EQ(outcome.afterAnotherStart, outcome.balance) << "paid again at the next start";
    if (outcome.causeKept) {
      apartFromTheCause += *outcome.causeKept != (gained != 0);
      EXPECT_EQ(*outcome.causeKept, gained != 0) << "what paid the gain out and the gain were saved apart";
    }
  }
  std::cout << fmt::format(
      "{}: {} kills, {} of them at the landing; {} kept the gain; {} lost it, {} paid it twice, "
      "{} saved it apart from what paid it out\n",
      gain.name, kills + killsWhileLanding, killsWhileLanding, kept, lost, paidTwice, apartFromTheCause);
  EXPECT_THAT(warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KilledAfterAGain, testing::ValuesIn(gains), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindlemoor
