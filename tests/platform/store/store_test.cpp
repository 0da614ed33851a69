/*
 * Checks that stored values are still there when the game starts again, after a plain quit, a
 * kill, a damaged file or failed writes. Every test goes through launch(), which closes the
 * running game and its storage before it opens a new SaveFolder on the same path, so what is read
 * afterwards comes from that folder.
 */
#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/store/save_folder.h"
#include "support/game_test.h"
#include "support/process.h"

namespace brindlemoor {
namespace {

/// While it lives, no file can be written to.
class FullDisk {
 public:
  FullDisk() {
    // A write past the limit raises SIGXFSZ, which by default ends the process; once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0: an unprivileged process could not raise the hard one again
    // in the destructor.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

 private:
  rlimit usual;
};

class SavedGame : public GameTest {
 protected:
  ~SavedGame() override { quit(); }

  void quit() {
    application.reset();
    setup.storage.reset();
  }

  void launch() {
    quit();
    setup.storage = std::make_shared<store::SaveFolder>(folder);
    restart();
  }

  TemporaryFolder scratch;
  std::filesystem::path folder = scratch.path / "odd? #1 100%";
  std::filesystem::path file = folder / "save.db";
};

TEST_F(SavedGame, KeepsWritesAndErasuresAcrossRuns) {
  launch();
  store::set("old", 1);
  step();
  int coinsWhenErased = -1;
  store::set("coins", 5);
  store::whenErased([&] { coinsWhenErased = store::get("coins"); });
  store::eraseAll();
  // Read back below with a fallback of 7, so a stored 0 can be told from a missing key.
  store::set("it's; \"odd\"", 0);
  launch();

  EXPECT_EQ(coinsWhenErased, 0);
  EXPECT_EQ(store::get("old", 7), 7);
  EXPECT_FALSE(store::has("coins"));
  EXPECT_EQ(store::get("it's; \"odd\"", 7), 0);
}

TEST_F(SavedGame, SurvivesAKillWithEveryFinishedFrameAndNothingOfTheNext) {
  const auto playAndDie = [this] {
    launch();
    for (int coins = 1; coins <= 1500; ++coins) {
      store::set("coins", coins);
      step();
    }
    // No step() follows, so this frame is never finished: the 0 must be lost despite the flush,
    // leaving 1500.
    store::set("coins", 0);
    store::flush();
    kill(getpid(), SIGKILL);
  };
  // The lambda runs in a child process, so the kill spares the test, which then opens the folder
  // the child wrote.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  launch();
  EXPECT_EQ(store::get("coins"), 1500);
}

TEST_F(SavedGame, FlushesOnAnotherThreadWhilePlayGoesOn) {
  launch();
  for (int coins = 1; coins <= 200; ++coins) {
    store::set("coins", coins);
    store::flush();
    step();
  }
  launch();
  EXPECT_EQ(store::get("coins"), 200);
}

TEST_F(SavedGame, KeepsAnUnreadableFileAndFallsBackOnTheLastGoodCopy) {
  launch();
  store::set("coins", 40);
  launch();
  quit();
  const std::string whole = readFile(file);

  int count = 0;
  for (const std::string& damaged : {std::string("not a database"), std::string(), whole.substr(0, 5000)}) {
    writeFile(file, damaged);
    launch();
    EXPECT_EQ(store::get("coins"), 40);
    // The log adds up over the rounds, so the count rises with each damaged file and also numbers
    // the file set aside.
    EXPECT_EQ(timesLogged("starting from the last good copy"), ++count);
    quit();
    EXPECT_EQ(readFile(folder / fmt::format("save.unreadable-{}.db", count)), damaged);
  }

  writeFile(file, "not a database");
  writeFile(folder / "save.last-good.db", "nor is this");
  launch();
  EXPECT_FALSE(store::has("coins"));
  EXPECT_EQ(timesLogged("starting afresh"), 1);
}

TEST_F(SavedGame, PlaysOnWithAFullDiskAndCatchesUpWhenThereIsRoom) {
  launch();
  store::set("level", 3);
  quit();
  {
    const FullDisk full;
    launch();
    store::set("coins", store::get("level") * 10);
    run(10);
  }
  EXPECT_EQ(timesLogged("Cannot save"), 1);
  expectError("Cannot save");

  run(3);
  EXPECT_EQ(timesLogged("being saved again"), 1);
  launch();
  EXPECT_EQ(store::get("level"), 3);
  EXPECT_EQ(store::get("coins"), 30);
}

TEST_F(SavedGame, TriesOnceMoreOnQuittingWhenTheFolderCouldNotBeMade) {
  writeFile(folder, "a file is in the way");
  launch();
  store::set("coins", 9);
  step();
  expectError("Cannot save");

  std::filesystem::remove(folder);
  // The quit inside launch() comes first and must write the 9, now that the path is free.
  launch();
  EXPECT_EQ(store::get("coins"), 9);
}

}  // namespace
}  // namespace brindlemoor
