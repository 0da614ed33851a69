/*
 * Starts the built game as a child process and judges it from outside, by exit code, output and
 * the files in its home. The command line goes through `env`, which takes the display variables
 * away, picks the SDL drivers and points the data folder at a temporary one. The tests cover
 * refused options, a second game on the same save, quitting on a signal and a missing display.
 */
#include <csignal>

#include "support/game_test.h"
#include "support/process.h"

namespace brindlemoor {
namespace {

using testing::HasSubstr;

/// Runs the real program with no display and no sound device, in a home of its own.
class Program : public testing::Test {
 protected:
  std::vector<std::string> command(const std::vector<std::string>& options, const std::string& video = "offscreen") {
    std::vector<std::string> words = {"env",
                                      "-u",
                                      "DISPLAY",
                                      "-u",
                                      "WAYLAND_DISPLAY",
                                      "SDL_AUDIODRIVER=none",
                                      "SDL_VIDEODRIVER=" + video,
                                      "XDG_DATA_HOME=" + home.path.string(),
                                      gameProgram()};
    words.insert(words.end(), options.begin(), options.end());
    return words;
  }

  // Waits for the exit before it reads the output. The single line end shows that nothing was
  // printed besides the message.
  static void expectOneLine(Process&& game, int exitCode, const std::string& text) {
    EXPECT_EQ(game.wait(), exitCode) << text;
    EXPECT_THAT(game.output(), HasSubstr(text));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }

  TemporaryFolder home;
};

TEST_F(Program, RefusesBadOptionsAndSettingsInOneLine) {
  // The list is opened and not closed, so the YAML cannot be parsed. Only the last case, whose
  // --data-dir is this folder, reads it.
  writeFile(home.path / "settings.yaml", "\n\nads: [");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--gallop"}, "--gallop"},
      {{"--window", "1280"}, "--window"},
      {{"--window", "0x720"}, "--window"},
      {{"--window", "800x600x1"}, "--window"},
      {{"--seed", "-1"}, "--seed"},
      {{"--data-dir", home.path / "nowhere"}, "nowhere/settings.yaml"},
      {{"--data-dir", home.path}, "settings.yaml:"},
  };
  // Bad options and settings end with 2, while a save in use or a missing display ends with 1.
  for (const auto& [options, text] : cases) expectOneLine(Process(command(options)), 2, text);
}

TEST_F(Program, KeepsItsSaveFolderToItselfAndQuitsInOrderOnASignal) {
  const std::filesystem::path writeAheadLog = home.path / "brindlemoor/save.db-wal";
  for (int signal : {SIGINT, SIGTERM}) {
    Process game(command({"--window", "320x180"}));
    // Once the log exists the first game has its save open, so the second one, started with the
    // same home, is bound to meet it.
    ASSERT_TRUE(eventually([&] { return exists(writeAheadLog) || !game.isRunning(); }));
    expectOneLine(Process(command({})), 1, "already running");

    game.signal(signal);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_FALSE(exists(writeAheadLog)) << "The save was left open";
  }
}

#ifndef BRINDLEMOOR_HEADLESS
// Asks SDL for x11 while command() has removed DISPLAY, so there is no server to connect to.
TEST_F(Program, SaysInOneLineThatThereIsNoDisplayAndLeavesNoTrace) {
  expectOneLine(Process(command({}, "x11")), 1, "no display");
  EXPECT_TRUE(is_empty(home.path));
}
#endif

}  // namespace
}  // namespace brindlemoor
