/*
 * Plays the game from the splash through the menus and then level after level, in the order of
 * `allLevels`. One `Trial` runs throughout, so coins, unlocked modes and the scene left by one
 * level carry over into the next, and the checks after a win build on that. Menu buttons, level
 * starts and rewards are waited for in `playUntil`, which runs the game frame by frame. A `Mishap`
 * raised anywhere on the way ends the journey, and `makeJourney` turns it into its answer.
 */
#include "playtest/journey.h"

#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "platform/analytics/recorder.h"
#include "platform/store/store.h"
#include "scenes/levels/catalogue.h"

namespace brindlemoor::playtest {
namespace {

constexpr int levelReward = 200;
constexpr float freeMinutes = 1;
// Real seconds for one wait, not for the journey.
constexpr double longestWait = 40;

struct Mishap : std::runtime_error {
  using runtime_error::runtime_error;
};

class Journey {
 public:
  explicit Journey(const Trial::Options& options) : trial(options, {.firstScene = scene_names::splash}) {}

  void travel(const std::function<void(const std::string&)>& report) {
    passMenus();
    for (const LevelId level : allLevels()) {
      // A missing file is reported but is no mishap, so `makeJourney` still answers with nothing.
      if (!level.exists()) return report(fmt::format("{} has no file; the journey ends before it", level.name()));
      enter(level);
      const Result result = playOpenLevel(trial, freeMinutes);
      require(result.isGood(), fmt::format("{} {}", level.name(), result.text()));
      if (result.outcome == Outcome::Won) checkWin(level);
      report(fmt::format("{} {}, {} coins", level.name(), result.text(), store::get(keys::coins)));
    }
  }

 private:
  static void require(bool holds, const std::string& otherwise) {
    if (!holds) throw Mishap(otherwise);
  }

  void playUntil(const std::function<bool()>& condition, std::string_view what) {
    const double giveUpAt = time::realNow() + longestWait;
    // The condition is tried before each frame, so one that already holds costs no frame.
    while (!condition()) {
      if (time::realNow() > giveUpAt) throw Mishap(fmt::format("waited for {} {}", what, view().describe()));
      trial.play();
      if (const auto complaint = trial.complaint()) throw Mishap(*complaint);
    }
  }

  void press(std::string_view sceneName, std::string_view button) {
    // The condition does the tapping itself. The scene is compared first, so that a button of the
    // same name in another scene is not pressed.
    const auto pressed = [&] {
      return scene::activeName() == sceneName && trial.autoplayer.hands.tap(view().settledButton(button));
    };
    playUntil(pressed, fmt::format("the button '{}' of {}", button, sceneName));
  }

  void passMenus() {
    trial.autoplayer.lastSkill = Rank::Adverts;
    for (const char* button : {"Day 1", "OK", "Play"}) press(scene_names::mainMenu, button);
    press(scene_names::playerStore, "Play");
    press(scene_names::levelSelection, scenes::modeInfos[ModeIndex::Family].name);
    press(scene_names::levelSelection, "Level 1");
    trial.autoplayer.lastSkill = Rank::Travelling;
  }

  /// The autoplayer presses "Next" or "Next mode" by itself.
  void enter(LevelId level) {
    // The old driver must be gone before a new one counts; otherwise the level just finished would
    // end the wait at once.
    const Ref<GameManager> before = GameManager::Instance;
    playUntil([&] { return !before && GameManager::Instance; }, level.name());
    trial.play();
    const LevelId entered{GameManager::Instance->currentmode, GameManager::Instance->ID};
    require(entered == level, fmt::format("expected {}, but {} began", level.name(), entered.name()));
    if (level.mode < ModeIndex::Free && level.id == 0) {
      require(!PlayerData::IsModeUnlocked(level.mode + 1), "the mode after " + level.name() + " is open too early");
    }
  }

  void checkWin(LevelId level) {
    // In a mode of 10 levels, winning id 3 must move the frontier to 4. Winning id 9 must leave it
    // at 9 and open the next mode.
    const bool isLast = level.id + 1 == scenes::modeInfos[level.mode].levelCount;
    const int frontier = PlayerData::CurrentLevelOfMode(level.mode);
    require(frontier == (isLast ? level.id : level.id + 1),
            fmt::format("{} left the frontier at {}", level.name(), frontier));
    require(PlayerData::IsModeUnlocked(level.mode + 1) == isLast, level.name() + " left the next mode's lock wrong");

    for (const char* what : {"Start", "Complete"}) {
      constexpr const char* modeWords[] = {"Family", "Farm", "Racing"};
      const std::string event = fmt::format("{}Level{}{}", modeWords[level.mode], what, level.id);
      const auto times = std::ranges::count(scene::service<analytics::Recorder>().recentEvents(), event);
      require(times == 1, fmt::format("the event {} was logged {} times", event, times));
    }

    const int coinsBefore = store::get(keys::coins);
    const Ref<GameManager> driver = GameManager::Instance;
    // The wait also ends once the driver is gone; the check below then judges what was paid by
    // that time.
    playUntil([&] { return store::get(keys::coins) >= coinsBefore + levelReward || !driver; }, "the reward");
    const int paid = store::get(keys::coins) - coinsBefore;
    // From 200 to 399 coins pass; 400, the reward twice over, fails.
    require(paid >= levelReward && paid < 2 * levelReward, fmt::format("{} paid {} coins", level.name(), paid));
  }

  const View& view() const { return trial.autoplayer.view; }

  Trial trial;
};

}  // namespace

std::optional<std::string> makeJourney(const Trial::Options& options,
                                       const std::function<void(const std::string&)>& report) {
  try {
    Journey(options).travel(report);
    // Other exceptions pass through to the caller.
    return {};
  } catch (const Mishap& mishap) {
    return mishap.what();
  }
}

}  // namespace brindlemoor::playtest
