/*
 * Spends a budget of game time on one run after another, each with a fresh trial, monkey and
 * inspector built from its own seed. A run ends at the first fault, when its time is up or when
 * the game quits, and a fault becomes a finding unless it is about a level with no file. The
 * finding carries the seed, the place and the last deeds.
 */
#include "playtest/monkey/rampage.h"

#include "flow/level/game_manager.h"
#include "platform/consent/local_provider.h"
#include "platform/store/save_folder.h"
#include "playtest/level_play.h"
#include "playtest/monkey/inspector.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/odd_save.h"
#include "scenes/levels/catalogue.h"

namespace brindlemoor::playtest {
namespace {

/// Long enough for the inspector to be sure of a lock-out that begins early.
constexpr double runSeconds = 300;
/// So that the runs of neighbouring seeds differ.
constexpr std::uint64_t seedStride = 1'000'003;

enum class Start { InLevel, NewSave, OddSave, GivenSave };

Start anyStart(math::Random& random) {
  const float roll = random.value();
  // Seven runs in ten begin in a level, one on a new save and two on an odd one. `GivenSave` never
  // comes from here, but from the options.
  return roll < 0.7f ? Start::InLevel : roll < 0.8f ? Start::NewSave : Start::OddSave;
}

app::Application::Setup setupFor(Start start, const RampageOptions& options) {
  app::Application::Setup setup;
  if (start == Start::InLevel) return setup;
  setup.firstScene = scene_names::splash;
  if (start == Start::NewSave) setup.providers.consent->decision = consent::Decision::Unanswered;
  if (start == Start::GivenSave) setup.storage = std::make_shared<store::SaveFolder>(options.saveFolder);
  return setup;
}

/// The way to a level that has no file yet is refused with an error, as it should be.
bool isAboutMissingLevel(std::string_view line) {
  return std::ranges::any_of(allLevels(), [line](LevelId level) {
    // Both must hold: an error that names the file of a level which does exist is still a finding.
    return line.find(scenes::levelFileName(level.mode, level.id)) != line.npos && !level.exists();
  });
}

struct Run {
  double seconds = 0;
  std::optional<std::string> finding;
};

Run runOnce(std::uint64_t seed, double seconds, const RampageOptions& options) {
  math::Random random(seed);
  const Start start = options.saveFolder.empty() ? anyStart(random) : Start::GivenSave;
  Trial trial({.seed = seed, .mindsWarnings = false}, setupFor(start, options));
  if (start == Start::OddSave) fillSaveWithOddValues(random);
  if (start == Start::InLevel) openLevel(trial, random.pick(existingLevels()));

  // The complement gives the monkey other draws than those that chose the start and the level.
  Monkey monkey(trial, ~seed);
  Inspector inspector;
  std::optional<std::string> fault;
  while (!fault && time::realNow() < seconds && !trial.application->hasQuit()) {
    monkey.play();
    // The trial's own complaint goes first, and the inspector does not look on a frame that has
    // one.
    fault = trial.complaint();
    if (!fault) fault = inspector.inspect();
  }
  if (!fault || isAboutMissingLevel(*fault)) return {time::realNow()};

  View view;
  view.update();
  const Ref<GameManager>& driver = GameManager::Instance;
  const std::string level = driver ? LevelId{driver->currentmode, driver->ID}.name() + " " : "";
  return {time::realNow(), fmt::format("{}\n  at {:.1f} s of --seed {}: {}{}\n  after {}", *fault, time::realNow(),
                                       seed, level, view.describe(), monkey.recentDeeds())};
}

}  // namespace

int rampage(const RampageOptions& options, const std::function<void(const std::string&)>& report) {
  int findings = 0;
  std::uint64_t seed = options.seed;
  for (double left = options.minutes * 60; left > 0; seed += seedStride) {
    const Run run = runOnce(seed, std::min(left, runSeconds), options);
    // A run that fails at once still costs a second, so the loop comes to an end. Ten minutes hold
    // two full runs, or more if some end early. To repeat a finding at 212 s, the given minutes
    // must cover that time as well.
    left -= std::max(run.seconds, 1.0);
    if (!run.finding) continue;
    report(*run.finding);
    ++findings;
  }
  return findings;
}

}  // namespace brindlemoor::playtest
