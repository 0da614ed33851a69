/*
 * Forks a child that rewrites one file without pause, kills it after a random wait, and checks
 * that the file holds one of the two answers in full. The hundred rounds share the file, so each
 * starts from what the last death left.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/consent/local_provider.h"
#include "platform/math/random.h"
#include "support/process.h"

namespace brindlemoor {
namespace {

TEST(ConsentFile, AGameKilledWhileItIsWrittenLeavesTheOldAnswerOrTheNewOneWhole) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "consent.txt";
  const std::string answers[] = {"allowed\n", "declined\n"};
  ASSERT_TRUE(consent::replaceFile(file, answers[0]));
  math::Random moments(1);
  for (int death = 0; death < 100; ++death) {
    SCOPED_TRACE(death);
    const pid_t writer = fork();
    if (writer == 0) {
      // The child never leaves this loop, so it can't run on into the parent's checks; only the
      // signal ends it.
      for (int turn = 0;; ++turn) consent::replaceFile(file, answers[turn % 2]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moments.range(0, 3000)));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string left = readFile(file);
    ASSERT_TRUE(left == answers[0] || left == answers[1]) << '"' << left << '"';
  }
}

}  // namespace
}  // namespace brindlemoor
