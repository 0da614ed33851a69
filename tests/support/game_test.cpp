/*
 * Runs the application frame by frame with a fixed step, so a test's seconds are counted in frames
 * and not by the clock. Input goes through send, which also runs a frame to let the game react.
 * Log lines gather under a mutex for the whole test, and at its end each error that expectError
 * has not marked becomes a failure.
 */
#include "support/game_test.h"

#include "platform/store/saved_game.h"

namespace brindlemoor {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace

GameTest::GameTest() {
  log::setSink([this](log::Level level, std::string_view text) {
    const std::lock_guard lock(logMutex);
    logLines.push_back({level, std::string(text)});
  });
  // The storage is made once and stays in setup, so what one application saves is there for the
  // next after a restart.
  setup.storage = std::make_shared<store::MemoryStorage>();
  restart();
}

GameTest::~GameTest() {
  // The application ends while the sink is still set, so errors from its shutdown count too. The
  // sink holds this object and must be gone before the object is.
  application.reset();
  log::setSink({});
  for (const LogLine& line : logLines) {
    if (line.level == log::Level::Error && !line.expected) ADD_FAILURE() << "Unexpected error: " << line.text;
  }
}

void GameTest::restart() {
  // Without this reset the new application would be built while the old one still lived. The list
  // of played clips is not cleared, so timesPlayed counts across restarts.
  application.reset();
  application = std::make_unique<app::Application>(setup);
  scene::service<audio::Mixer>().onPlay = [this](const audio::Played& clip) { played.push_back(clip); };
}

void GameTest::step(int frames) {
  while (frames-- > 0) application->frame(frameSeconds);
}

// Rounds to whole frames: 0.95 seconds at 60 frames a second are 57.
void GameTest::run(float seconds) { step(int(std::lround(seconds / frameSeconds))); }

bool GameTest::runUntil(const std::function<bool()>& condition, float atMostSeconds) {
  // The condition is asked before each frame, so one that already holds costs no frame, and once
  // more after the last.
  for (auto frames = std::lround(atMostSeconds / frameSeconds); frames > 0 && !condition(); --frames) step();
  return condition();
}

void GameTest::send(const input::Event& event) {
  input::send(event);
  step();
}

void GameTest::tap(input::Key key) {
  keyDown(key);
  keyUp(key);
}

void GameTest::tap(Vec2 pixel) {
  pointerDown(pixel);
  pointerUp(pixel);
}

int GameTest::timesLogged(std::string_view text) const {
  const std::lock_guard lock(logMutex);
  return int(std::ranges::count_if(logLines, [&](const LogLine& line) { return line.text.find(text) != text.npos; }));
}

int GameTest::timesPlayed(std::string_view clip) const {
  return int(std::ranges::count(played, clip, &audio::Played::clip));
}

// Looks only at what has been logged so far, so call it after the error. It marks every match, but
// the same error logged again later still fails the test.
void GameTest::expectError(std::string_view text) {
  const std::lock_guard lock(logMutex);
  bool found = false;
  for (LogLine& line : logLines) {
    if (line.level == log::Level::Error && line.text.find(text) != text.npos) found = line.expected = true;
  }
  EXPECT_TRUE(found) << "No error was logged with: " << text;
}

std::vector<std::string> GameTest::warnings() const {
  const std::lock_guard lock(logMutex);
  std::vector<std::string> texts;
  for (const LogLine& line : logLines) {
    if (line.level == log::Level::Warning) texts.push_back(line.text);
  }
  return texts;
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(tolerance, expected); }

}  // namespace brindlemoor

void glm::PrintTo(const vec2& vector, std::ostream* out) { *out << fmt::format("({}, {})", vector.x, vector.y); }

void glm::PrintTo(const vec3& vector, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
