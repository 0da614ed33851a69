/*
 * Runs the ad, analytics and crash-report code against live providers, real threads and a real
 * folder on disk. The fixture names the folder after the process, and launch() puts the live
 * providers in place and restarts the game. The threads go by the wall clock while the game goes
 * by stepped frames, so the tests wait by turns of a short sleep and a step, until the log or the
 * ad manager shows the result. After a first launch the consent form has to be answered before
 * anything else is waited for.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "ads/ad_test.h"
#include "ads/watch_video.h"
#include "platform/analytics/crash_report.h"
#include "platform/analytics/recorder.h"
#include "platform/store/saved_game.h"
#include "scenes/screens/services.h"

namespace brindlemoor {
namespace {

using testing::HasSubstr;

/// The providers as a player has them: on their own threads, with a save folder.
class ThreadedProviders : public AdTest {
 protected:
  // Only folder() is overridden. The process id in the name keeps test processes that run side by
  // side out of each other's files.
  struct Storage : store::MemoryStorage {
    std::filesystem::path folder() const override {
      return std::filesystem::path(testing::TempDir()) / fmt::format("brindlemoor-providers-{}", getpid());
    }
  };

  ThreadedProviders() { setup.storage = std::make_shared<Storage>(); }
  // The application goes first, as its threads may still be writing in the folder that is removed
  // next.
  ~ThreadedProviders() override {
    application.reset();
    std::filesystem::remove_all(folder());
  }

  void launch() {
    setup.providers = app::LocalProviders::live();
    restart();
    scenes::addAdServices();
  }
  /// Runs frames while the wall clock, which the threads go by, moves on.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition) {
    // At 1 ms or more a frame, a condition that stays false gives up after some 20 seconds instead
    // of hanging the test.
    for (int frames = 0; frames < 20'000 && !condition(); ++frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      step();
    }
    return condition();
  }
  /// A first launch asks for consent, and no frame runs, nor any news from the threads, until it is answered.
  [[nodiscard]] bool answerTheConsentForm() {
    if (!waitUntil([&] { return isAdShowing(); })) return false;
    choose(adverts::Choice::Allow);
    return true;
  }
  bool waitForAnAd() {
    return waitUntil([] { return AdManager::Instance->IsRewardedReady(); });
  }

  std::filesystem::path folder() const { return setup.storage->folder(); }
  std::string contentsOf(const char* name) const {
    std::ostringstream text;
    text << std::ifstream(folder() / name).rdbuf();
    return text.str();
  }
};

TEST_F(ThreadedProviders, HandTheirNewsToTheMainThreadAndRememberTheConsent) {
  launch();
  analytics::logEvent("Before \"the\" start");
  ASSERT_TRUE(answerTheConsentForm());
  ASSERT_TRUE(waitForAnAd());

  std::thread::id watchedOn;
  // The reward callback notes the thread it runs on. It has to be the one that steps the frames,
  // since game code is not written for calls from a provider's thread.
  WatchVideo::WatchRewardedVideo("Mate", AdManager::Instance->action([&] { watchedOn = std::this_thread::get_id(); }),
                                 nullptr);
  const auto frames = time::frameCount();
  watchAd();
  ASSERT_TRUE(waitUntil([&] { return time::frameCount() > frames; }));
  EXPECT_EQ(watchedOn, std::this_thread::get_id());
  EXPECT_EQ(timesLogged("[AdManager] Rewarded paid 5000 micros XTS."), 1);
  ASSERT_TRUE(waitUntil([&] { return timesLogged("✅") == 1; }));

  // The storage object outlives the restart, so this launch finds the consent given in the first.
  // Were the form to come up again, no frame would run and the wait for an ad would time out.
  launch();
  EXPECT_THAT(contentsOf("analytics.jsonl"),
              testing::MatchesRegex(R"(\{"time":[0-9]+,"event":"Before .u0022the.u0022 start"\}.\{.*"Mate"\}.)"));
  ASSERT_TRUE(waitForAnAd()) << "The form came up again.";

  // Quit with a show and a load out.
  AdManager::Instance->ShowMrecAd();
  AdManager::Instance->ShowRewardedAd("", nullptr, nullptr);
}

TEST_F(ThreadedProviders, KeepTheEventFileFromGrowingWithoutBound) {
  launch();
  ASSERT_TRUE(answerTheConsentForm());
  ASSERT_TRUE(waitUntil([&] { return timesLogged("✅") == 1; }));
  for (int event = 0; event < 1000; ++event) analytics::logEvent(std::string(1000, 'x'));
  analytics::logEvent("Last");
  // Ending the application first makes sure that the files are complete before they are read.
  application.reset();
  EXPECT_THAT(contentsOf("analytics.jsonl"), HasSubstr("Last"));
  for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
    // A file may pass the limit by one event: 1000 characters and the JSON round them fit into the
    // extra 2000 bytes.
    EXPECT_LT(contentsOf(name).size(), analytics::Recorder::longestFileBytes + 2000);
  }
}

TEST_F(ThreadedProviders, GoOnWithoutAnalyticsWhenTheFolderCannotBeMade) {
  // A plain file at the folder's path makes creating a directory there fail.
  std::ofstream(folder()) << "a file in the way";
  launch();
  ASSERT_TRUE(answerTheConsentForm());
  ASSERT_TRUE(waitUntil([&] { return timesLogged("❌") == 1; }));
  expectError("StorageUnavailable");
}

using CrashReportDeathTest = ThreadedProviders;

TEST_F(CrashReportDeathTest, HoldsTheUncaughtException) {
  std::filesystem::create_directories(folder());
  // This runs in the death test's child, so the crash handler is not installed in the test
  // process. An exception that leaves a thread's function calls std::terminate, so join() does not
  // return.
  const auto crash = [file = folder() / "crash.txt"] {
    analytics::startCrashReports(file, true);
    std::thread([] { throw std::runtime_error("a loose horseshoe"); }).join();
  };
  EXPECT_DEATH(crash(), "");
  EXPECT_EQ(contentsOf("crash.txt"), "fatal: a loose horseshoe\n");
}

}  // namespace
}  // namespace brindlemoor
