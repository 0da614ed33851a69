/*
 * Checks that a game which loses its display or window ends in order, with its save written and
 * closed. One table of losses drives two fixtures: the first runs the application inside the test
 * process, in a real window on a virtual display, and the second starts the game program as a
 * child and judges it by exit code, output and files. A last test starts the program on a display
 * without GLX.
 */
#include "economy/coins/score_manager.h"
#include "flow/names.h"
#include "platform/device/desktop/window.h"
#include "platform/store/database.h"
#include "platform/store/save_folder.h"
#include "support/desktop/virtual_display.h"
#include "support/screen_test.h"

namespace brindlemoor {
namespace {

using testing::HasSubstr;

// The cause is a pointer to a member function, so the table can be constant and each test can
// apply it to a display of its own.
struct Loss {
  const char* name;
  void (VirtualDisplay::*cause)();
};

void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }

constexpr Loss losses[] = {
    {"TheServerEnds", &VirtualDisplay::kill},
    {"TheConnectionIsDropped", &VirtualDisplay::disconnectWindow},
    {"TheWindowIsDestroyed", &VirtualDisplay::destroyWindow},
};

/// The stable in a real window, saved in a folder. Once the display is lost no window can open in the same process, so
/// each way of losing it is a test of its own.
class LostDisplay : public ScreenTest, public testing::WithParamInterface<Loss> {
 protected:
  // The members `display` and `folder` exist before this body runs, so the window has a display to
  // open on. The window can be looked for only once it has been opened.
  LostDisplay() {
    setup.window = std::make_shared<device::Window>(device::Window::Options{.size = {640, 360}});
    setup.storage = std::make_shared<store::SaveFolder>(folder.path);
    open(scene_names::playerStore);
    display.findWindow();
  }

  ~LostDisplay() override {
    application.reset();
    setup.window.reset();
  }

  VirtualDisplay display;
  TemporaryFolder folder;
};

TEST_P(LostDisplay, EndsTheGameWithTheCoinsInFlightAndTheLastWritesSaved) {
  const int coins = store::get(keys::coins);
  ScoreManager::instance->AddPoints(300);
  run(0.5f);
  // No frame runs between this write and the loss, so it reaches the disk only if the game still
  // saves afterwards.
  store::set("lastWrite", 7);
  (display.*GetParam().cause)();
  ASSERT_TRUE(eventually([&] { return step(), application->hasQuit(); }));
  // Further frames after the quit must not report the loss again.
  step(3);
  EXPECT_EQ(timesLogged("The window is gone"), 1);

  application.reset();
  setup.storage.reset();
  // Reads the file itself, after the application and the storage have been let go, so that only
  // what reached the disk counts.
  const store::Values saved = store::Database::read(folder.path / "save.db");
  EXPECT_EQ(saved.at(keys::coins), coins + 300);
  EXPECT_EQ(saved.at("lastWrite"), 7);
}

INSTANTIATE_TEST_SUITE_P(Ways, LostDisplay, testing::ValuesIn(losses),
                         [](const testing::TestParamInfo<Loss>& loss) { return std::string(loss.param.name); });

/// The program itself, in a home of its own.
class ShownProgram : public testing::Test {
 protected:
  Process start(const std::vector<std::string>& options) {
    std::vector<std::string> words = {"env", "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + home.path.string(),
                                      gameProgram()};
    words.insert(words.end(), options.begin(), options.end());
    return Process(words);
  }

  std::filesystem::path saveFolder() const { return home.path / "brindlemoor"; }

  TemporaryFolder home;
};

TEST_F(ShownProgram, EndsInOrderWhenItsDisplayOrItsWindowIsLost) {
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    VirtualDisplay display;
    Process game = start({"--window", "320x180"});
    // The -wal file is there while the database is open, which shows that the game is up. The
    // rounds share one home, so a file left behind by one would end the next one's wait too early.
    ASSERT_TRUE(eventually([&] { return exists(saveFolder() / "save.db-wal") || !game.isRunning(); }));
    display.findWindow();
    (display.*loss.cause)();
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("The window is gone"));
    EXPECT_FALSE(exists(saveFolder() / "save.db-wal")) << "The save was left open";
  }
}

TEST_F(ShownProgram, LeavesNoTraceWithoutOpenGl) {
  const VirtualDisplay withoutOpenGl("-extension GLX");
  Process game = start({});
  EXPECT_EQ(game.wait(), 1);
  EXPECT_THAT(game.output(), HasSubstr("OpenGL ES 3 is not available"));
  // The program has to find out that it cannot draw before it creates its save folder.
  EXPECT_TRUE(is_empty(home.path));
}

}  // namespace
}  // namespace brindlemoor
