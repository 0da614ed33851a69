#include <gtest/gtest.h>

#include "flow/names.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {

void PrintTo(const LevelId& level, std::ostream* out) { *out << level.name(); }

namespace {

class Level : public testing::TestWithParam<LevelId> {};

TEST_P(Level, CanBeWonAtAnyFrameRateWithOrWithoutAds) {
  // Each run also checks that the interface lays out cleanly at every screen size.
  const Trial::Options runs[] = {{.framesPerSecond = 30, .checksHudLayout = true},
                                 {.framesPerSecond = 60, .checksHudLayout = true},
                                 {.framesPerSecond = 144, .checksHudLayout = true},
                                 {.seed = 2, .declinesAds = true, .checksHudLayout = true}};
  for (const Trial::Options& options : runs) {
    Trial trial(options);
    const Result result = playLevel(trial, GetParam());
    const std::string run = fmt::format(" (--fps {} --seed {}{})", options.framesPerSecond, options.seed,
                                        options.declinesAds ? " --no-ads" : "");
    EXPECT_TRUE(result.isGood()) << result.text() << run;
    // No camera inside a thing, and no body inside another or a rail, from the intro to the result.
    EXPECT_EQ(result.measures.cameraInsideSeconds, 0) << result.measures.worst() << run;
    EXPECT_EQ(result.measures.overlapSeconds, 0) << result.measures.worst() << run;
  }
}

TEST_P(Level, IsNotWonByDoingNothing) {
  Trial trial({.framesPerSecond = 30, .checksHudLayout = true});
  const Result result = playLevel(trial, GetParam(), /*idle=*/true);
  EXPECT_NE(result.outcome, Outcome::Error) << result.text();
  // The first race has no clock, and ends well whoever crosses the line.
  const bool mayBeWon = GetParam() == LevelId{ModeIndex::Race, 0};
  EXPECT_TRUE(mayBeWon || result.outcome != Outcome::Won) << result.text();
}

INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(existingLevels()));

}  // namespace
}  // namespace brindlemoor::playtest
