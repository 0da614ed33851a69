/*
 * Parses short YAML texts and checks the values, the fallbacks and the wording of the errors. The
 * error table goes through readLevel, which stands in for a real loader: it looks keys up in a set
 * order and refuses the rest at the end. The last test feeds the parser texts that could exhaust
 * memory or the stack.
 */
#include "platform/data/data.h"

#include "support/game_test.h"

namespace brindlemoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The first fault in this order is the one thrown. Only name has no fallback, so it must be there.
// Unknown keys come last because the parser gets no schema: the names in "expected one of: at" can
// only come from the lookups made before.
void readLevel(const std::string& yaml) {
  const data::Node level = data::parse(yaml, "level.yaml");
  level["name"].text();
  level["laps"].within(1, 9).integer(1);
  level["speed"].number(0);
  level["sky"].oneOf({"sun", "rain"}, 0);
  level["tint"].color(colors::white);
  for (const data::Node& task : level["tasks"].list()) task.single()["at"].vec2(Vec2());
  level.refuseUnknownKeys();
}

TEST(DataFile, GivesWhatIsWrittenAndTheFallbackForWhatIsNot) {
  const data::Node file =
      data::parse("at: &gate [1, 2.5]\nto: *gate\ntint: '#ff000000'\ntasks: [eat, jump: {high: true}]");
  // An alias reads as the list that it points to.
  EXPECT_EQ(file["to"].vec2(), Vec2(1, 2.5f));
  // Alpha is the last pair of digits: ff 00 00 00 is red with alpha 0. Read with alpha first, it
  // would be opaque black.
  EXPECT_EQ(file["tint"].color(), colors::red.withAlpha(0));
  // A lookup through a missing parent still ends in the fallback.
  EXPECT_EQ(file["spawn"]["height"].number(7), 7);
  const std::vector<data::Node> tasks = file["tasks"].list();
  EXPECT_EQ(tasks.at(0).single().key(), "eat");
  // A bare word counts as a key with nothing under it, so its settings fall back too.
  EXPECT_FALSE(tasks.at(0).single()["high"].flag(false));
  EXPECT_TRUE(tasks.at(1).single()["high"].flag(false));
}

TEST(DataFile, NamesTheFileTheLineAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {"laps: 2", "level.yaml:1: name: missing; expected text"},
      {"name: a\nlaps: 10", "level.yaml:2: laps: expected a whole number from 1 to 9, found '10'"},
      {"name: a\nlaps: 1.5", ":2: laps: expected a whole number"},
      {"name: a\nlaps:\n\nsky: sun", ":2: laps: expected a whole number from 1 to 9, found nothing"},
      {"name: a\nspeed: nan", ":2: speed: expected a number"},
      {"name: a\nspeed: .inf", ":2: speed: expected a number"},
      {"name: a\nspeed: 1e60", ":2: speed: expected a number"},
      {"name: a\nsky: snow", ":2: sky: expected one of: sun, rain, found 'snow'"},
      {"name: a\ntint: '#12345'", ":2: tint: expected a colour"},
      {"name: a\ntasks:\n- eat: {at: [1]}", ":3: at: expected a list of 2"},
      {"name: a\ntasks:\n- eat:\n    ta: 1", ":4: unknown key 'ta'; expected one of: at"},
      {"name: a\nname: b", ":2: the key 'name' is there twice"},
      {"name: a\n---\nname: b", ":2: expected the end of the file"},
      {"name: a\ntasks: [eat", "level.yaml:"},
      {"- a", ":1: expected keys and values"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { readLevel(yaml); }, ThrowsMessage<data::Error>(HasSubstr(message))) << yaml;
  }
}

TEST(DataFile, RefusesHostileFiles) {
  std::string aliasBomb = "a0: &a0 [x, x]\n";
  // Each line names the one before three times, so a29 would unfold to 2 * 3^29 items, over a
  // hundred million million, from thirty short lines.
  for (int i = 1; i < 30; ++i) aliasBomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}]\n", i, i - 1);
  for (const std::string& yaml : {aliasBomb, std::string(20'000, '['), std::string("&a [*a]"), std::string(",")}) {
    // Only the first 20 characters are printed, as one of the texts is 20,000 brackets long.
    EXPECT_THROW(data::parse(yaml), data::Error) << yaml.substr(0, 20);
  }
}

}  // namespace
}  // namespace brindlemoor
