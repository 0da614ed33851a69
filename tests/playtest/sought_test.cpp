/*
 * Compares a kept search result with a fresh search of the scene. A single table of changes is
 * worked through on one scene, each entry building on those before it, and after each change and
 * one step both the full list and the first hit must agree with scene::findAll and scene::find.
 */
#include "playtest/autoplayer/sought.h"

#include "support/game_test.h"

namespace brindlemoor::playtest {
namespace {

class Mark : public scene::Component {};
class Other : public scene::Component {};
// Derives from Mark, so the table can bring in a mark whose own class is another.
class SpecialMark : public Mark {};

class Sought : public GameTest {};

// What it keeps must be what a new search of the scene would find, in the same order, after every kind of change.
TEST_F(Sought, FindsWhatASearchWouldAfterEveryRearrangement) {
  scene::Object& first = scene::create("first");
  scene::Object& second = scene::create("second");
  scene::Object& holder = scene::create("holder");
  first.add<Mark>();
  second.add<Mark>();
  playtest::Sought<Mark> marks;
  // The order matters: the mark that goes from the holder near the end is the one added to it in
  // the second entry.
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a mark comes", [&] { holder.add<Mark>(); }},
      {"something else comes", [&] { first.add<Other>(); }},
      {"a mark of another class comes", [&] { second.add<SpecialMark>(); }},
      {"and goes", [&] { second.get<SpecialMark>()->destroy(); }},
      {"an object is switched off", [&] { first.setActive(false); }},
      {"and on", [&] { first.setActive(true); }},
      {"one moves under another", [&] { second.setParent(&holder); }},
      {"one moves among its siblings", [&] { first.setSiblingIndex(99); }},
      {"a mark goes", [&] { holder.get<Mark>()->destroy(); }},
      {"an object goes", [&] { first.destroy(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    step();
    EXPECT_TRUE(marks.all() == scene::findAll<Mark>()) << change;
    EXPECT_TRUE(marks.first() == scene::find<Mark>()) << change;
  }
  // The mark on "second" is the one left. This also shows that the comparisons did not agree
  // merely because both sides were empty.
  EXPECT_EQ(marks.all().size(), 1u);
}

}  // namespace
}  // namespace brindlemoor::playtest
