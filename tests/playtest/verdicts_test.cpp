// The proofs of the whole game are worth only as much as their ability to fail.

#include "platform/physics/collider.h"
#include "playtest/monkey/inspector.h"
#include "scenes/theme/theme.h"
#include "support/level_test.h"
#include "world/player/controls.h"

namespace brindlemoor::playtest {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Puts something solid between the player and where it faces.
void blockTheWay(Vec3 size) {
  const scene::Object& player = *GameManager::Instance->Player;
  scene::instantiate({"Block", [size](scene::Object& block) { block.add<physics::BoxCollider>(size); }},
                     {player.position() + player.forward() * 6.0f, player.rotation()});
}

TEST(LevelVerdict, SaysWhatWentWrong) {
  struct Case {
    void (*meddle)();
    const char *outcome, *detail;
  };
  const Case cases[] = {
      {[] {
         blockTheWay({3, 8, 1});
       },
       "won", ""},
      {[] {
         blockTheWay({400, 8, 1});
       },
       "stuck", "goal 'checkpoint'"},
      {[] { log::warning("a loose shoe"); }, "error", "a loose shoe"},
      {[] { GameManager::Instance->ShowFailedBox(); }, "lost", "Mainscene"},
  };
  for (const auto& [meddle, outcome, detail] : cases) {
    Trial trial({.framesPerSecond = 30});
    openLevel(trial, {ModeIndex::Family, 0});
    meddle();
    EXPECT_THAT(playOpenLevel(trial).text(), testing::AllOf(StartsWith(outcome), HasSubstr(detail)));
  }
}

using Inspection = LevelTest;

TEST_F(Inspection, FindsLockOutsNansAndStrayPlayers) {
  struct Case {
    void (*meddle)();
    const char* finding;
  };
  const Case cases[] = {
      {[] {
         scenes::theme::addBackdrop(scenes::theme::addScreen("Cover", scenes::theme::layer::pausing + 9), "Glass");
       },
       "nothing to press"},
      {[] { Controls::Instance->Hide(); }, "the controls do not come back"},
      {[] { time::setScale(0); }, "locked out"},
      {[] {
         scene::create("Lost").setLocalPosition({std::nanf(""), 0, 0});
       },
       "'Lost' has a NaN"},
      {[] {
         driver().Player = scene::instantiate({"Stray", [](scene::Object&) {}}, {{900, 0, 0}});
       },
       "outside"},
  };
  frameSeconds = 0.1f;
  for (const auto& [meddle, finding] : cases) {
    restart();
    startLevel(ModeIndex::Family, 1);
    Inspector inspector;
    EXPECT_FALSE(inspector.inspect());
    meddle();
    std::optional<std::string> found;
    EXPECT_TRUE(runUntil([&] { return found || (found = inspector.inspect()); }, 200)) << finding;
    EXPECT_THAT(found.value_or(""), HasSubstr(finding));
  }
}

}  // namespace
}  // namespace brindlemoor::playtest
