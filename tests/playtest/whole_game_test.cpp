/*
 * Plays the whole game by machine: two journeys, one of them declining ads, must end without a
 * complaint, and a rampage of random input turns each finding into a test failure.
 */
#include <gtest/gtest.h>

#include "playtest/journey.h"
#include "playtest/monkey/rampage.h"

namespace brindlemoor::playtest {
namespace {

void ignoreLine(const std::string&) {}

TEST(WholeGame, ANewPlayerGetsThroughEveryLevel) { EXPECT_EQ(makeJourney({}, ignoreLine).value_or(""), ""); }

TEST(WholeGame, SoDoesOneWhoDeclinesAds) { EXPECT_EQ(makeJourney({.declinesAds = true}, ignoreLine).value_or(""), ""); }

TEST(WholeGame, RandomInputBreaksNothing) {
  // ADD_FAILURE does not end the test, so one rampage can report several findings.
  rampage({.minutes = 45}, [](const std::string& finding) { ADD_FAILURE() << finding; });
}

}  // namespace
}  // namespace brindlemoor::playtest
