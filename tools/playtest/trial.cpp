/*
 * Runs the application with a fixed time step, with or without the autoplayer, and remembers the
 * first complaint. Complaints come from the log sink, which is set before the application is made
 * so that lines from its start count too, and from an optional watch that looks at the HUD after
 * each frame.
 */
#include "playtest/trial.h"

#include "platform/consent/local_provider.h"

namespace brindlemoor::playtest {
namespace {

constexpr std::string_view declinedConsentLine = "The consent provider has disabled ads";

}  // namespace

Trial::Trial(const Options& options, app::Application::Setup setup) : frameSeconds(1 / float(options.framesPerSecond)) {
  log::setSink([this, mindsWarnings = options.mindsWarnings](log::Level level, std::string_view line) {
    const bool matters = level == log::Level::Error || (level == log::Level::Warning && mindsWarnings);
    if (!matters || line.find(declinedConsentLine) != line.npos) return;
    const std::lock_guard lock(logMutex);
    if (!firstComplaint) firstComplaint = line;
  });
  setup.seed = options.seed;
  if (options.declinesAds) setup.providers.consent->decision = consent::Decision::Declined;
  application = std::make_unique<app::Application>(setup);
  if (options.checksHudLayout) hudWatch.emplace();
}

Trial::~Trial() {
  application.reset();
  log::setSink({});
}

void Trial::step() {
  application->frame(frameSeconds);
  if (hudWatch) hudWatch->look(frameSeconds);
  if (afterFrame) afterFrame();
}

void Trial::play() {
  autoplayer.play();
  step();
}

std::optional<std::string> Trial::complaint() const {
  const std::lock_guard lock(logMutex);
  // A logged complaint goes before an overlap, even if the overlap was seen earlier.
  if (!firstComplaint && hudWatch) return hudWatch->firstFault();
  return firstComplaint;
}

}  // namespace brindlemoor::playtest
