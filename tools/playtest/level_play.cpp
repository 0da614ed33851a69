/*
 * Brings an application into a level and has the autoplayer play until something ends it.
 * `openLevel` prepares the save, passes the splash and loads the gameplay scene; `playOpenLevel`
 * then measures and looks for an end before each further frame. Deadlines run on real time, while
 * a result's seconds are game time.
 */
#include "playtest/level_play.h"

#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "platform/store/store.h"

namespace brindlemoor::playtest {
namespace {

constexpr int pocketMoney = 5000;
constexpr double longestSplash = 10, longestLevel = 600, longestIdle = 240, longestStandstill = 60;

/// Notices when neither the player's place nor the goal has changed for a long time.
class StandstillWatch {
 public:
  // The place is noted anew only on a reset, so slow progress adds up: three steps of 4 one way
  // make 12 and restart the clock. Circling within 10 of it does not, nor does losing the goal
  // without gaining another.
  bool hasStalled(const View& view) {
    constexpr float smallestMove = 10;
    const Ref<scene::Object> current = view.goals.empty() ? nullptr : view.goals.front();
    if ((current && current != goal) || view.distanceTo(place) > smallestMove) {
      goal = current;
      place = view.position;
      changedAt = time::realNow();
    }
    return time::realNow() - changedAt > longestStandstill;
  }

 private:
  Ref<scene::Object> goal;
  Vec3 place;
  double changedAt = time::realNow();
};

}  // namespace

std::string Result::text() const {
  // Indexed by `Outcome`, so the order must match the enum's.
  constexpr const char* words[] = {"won", "survived", "lost", "stuck", "error"};
  return fmt::format("{} {:.1f} {}{}{}", words[int(outcome)], seconds, measures.text(), detail.empty() ? "" : "  ",
                     detail);
}

void openLevel(LevelId level, const std::function<void()>& runFrame) {
  store::set(keys::coins, pocketMoney);
  store::set(keys::firstPlay, 1);
  for (int mode = 1; mode <= level.mode; ++mode) PlayerData::UnlockMode(mode);
  store::set(PlayerData::Levels.at(level.mode), level.id);

  // The splash and the menu hold the ad driver, the sounds and the music, which last into the levels.
  scene::load(scene_names::splash);
  // Running out of time raises nothing here. If no driver has appeared, `playOpenLevel` reports it
  // as an error.
  const double giveUpAt = time::realNow() + longestSplash;
  while (scene::activeName() != scene_names::mainMenu && time::realNow() < giveUpAt) runFrame();
  runFrame();

  PlayerData::select(level.mode, level.id);
  scene::load(scene_names::gameplay);
  while (!GameManager::Instance && time::realNow() < giveUpAt + longestSplash) runFrame();
  runFrame();
}

void openLevel(Trial& trial, LevelId level) {
  // Held down while the level opens, then put back for the play itself.
  const Rank usual = std::exchange(trial.autoplayer.lastSkill, Rank::Adverts);
  openLevel(level, [&trial] { trial.play(); });
  trial.autoplayer.lastSkill = usual;
}

bool isInPlay() {
  const Ref<GameManager>& driver = GameManager::Instance;
  return driver && driver->ButonsCanvas->isLive() && time::scale() > 0;
}

std::optional<Outcome> shownOutcome() {
  const Ref<GameManager>& driver = GameManager::Instance;
  if (driver && driver->isGameFinished) return Outcome::Won;
  if (driver && driver->FailedBox->isLive()) return Outcome::Lost;
  return {};
}

Result playOpenLevel(Trial& trial, float freeMinutes) {
  const Ref<GameManager> driver = GameManager::Instance;
  const View& view = trial.autoplayer.view;
  const bool isFree = driver && driver->currentmode == ModeIndex::Free;
  const bool isIdle = trial.autoplayer.lastSkill <= Rank::Panels;
  const double start = time::now(), realStart = time::realNow();
  // Free mode for 25 minutes gets 25 * 60 + 600 = 2100 real seconds.
  const double limit = isFree ? freeMinutes * 60 + longestLevel : isIdle ? longestIdle : longestLevel;
  Measures measures;
  // Moves the measures out, so it may be called only once, on the way out.
  const auto result = [&](Outcome outcome, std::string detail = {}) {
    return Result{outcome, time::now() - start, std::move(detail), std::move(measures)};
  };

  for (StandstillWatch watch;; trial.play()) {
    measures.afterFrame();
    const double seconds = time::now() - start;
    // Comes first, so a complaint counts even in the frame that wins.
    if (const auto complaint = trial.complaint()) return result(Outcome::Error, *complaint);
    if (!driver) return result(Outcome::Error, "the level is gone; " + view.describe());
    if (shownOutcome() == Outcome::Won) return result(Outcome::Won);
    if (shownOutcome() == Outcome::Lost) return result(Outcome::Lost, view.describe());
    if (isFree && seconds >= freeMinutes * 60) return result(Outcome::Survived);
    // An idle player stands still by design, and Free mode ends by its minutes, so neither is
    // watched.
    const bool hasStalled = !isIdle && !isFree && watch.hasStalled(view);
    if (hasStalled || time::realNow() - realStart > limit || trial.application->hasQuit()) {
      return result(Outcome::Stuck, view.describe());
    }
  }
}

Result playLevel(Trial& trial, LevelId level, bool idle, float freeMinutes) {
  openLevel(trial, level);
  // Must be set before `playOpenLevel`, which reads it to choose the idle limit, and it stays so
  // afterwards.
  if (idle) trial.autoplayer.lastSkill = Rank::Panels;
  return playOpenLevel(trial, freeMinutes);
}

}  // namespace brindlemoor::playtest
