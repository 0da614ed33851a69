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
  // The block takes the player's rotation, so size.x lies across the way and size.z along it.
  const scene::Object& player = *GameManager::Instance->Player;
  scene::instantiate({"Block", [size](scene::Object& block) { block.add<physics::BoxCollider>(size); }},
                     {player.position() + player.forward() * 6.0f, player.rotation()});
}

// Each case spoils a freshly opened level in one way, lets the autoplayer go on from there, and
// checks how the verdict begins and which detail it mentions.
TEST(LevelVerdict, SaysWhatWentWrong) {
  struct Case {
    // A plain function pointer, so the lambdas can capture nothing and reach the level through its
    // static instances.
    void (*meddle)();
    const char *outcome, *detail;
  };
  const Case cases[] = {
      {[] {
         // Three units wide, the block can be ridden round, so an obstacle alone must not spoil
         // the verdict.
         blockTheWay({3, 8, 1});
       },
       "won", ""},
      {[] {
         // At 400 units wide there is no way round, and the verdict must name the goal that was
         // not reached.
         blockTheWay({400, 8, 1});
       },
       "stuck", "goal 'checkpoint'"},
      {[] { log::warning("a loose shoe"); }, "error", "a loose shoe"},
      {[] { GameManager::Instance->ShowFailedBox(); }, "lost", "Mainscene"},
  };
  for (const auto& [meddle, outcome, detail] : cases) {
    Trial trial({.framesPerSecond = 30});
    // The level has to be open before the meddling, which needs a GameManager and a player to work
    // on.
    openLevel(trial, {ModeIndex::Family, 0});
    meddle();
    EXPECT_THAT(playOpenLevel(trial).text(), testing::AllOf(StartsWith(outcome), HasSubstr(detail)));
  }
}

// Each case adds its own pieces to an open level and waits for the layout check to complain. The
// words expected name both the pieces and the level, screen size or missing key.
TEST(HudVerdict, NamesTwoPiecesThatOverlapAndTheSizeOrAPlayButtonWithoutAKey) {
  using namespace scenes::theme;
  struct Case {
    void (*meddle)();
    std::vector<std::string> words;  ///< None when nothing is wrong.
  };
  const Case cases[] = {
      {[] {
         ui::Canvas& screen = addScreen("Cover");
         addButton(screen, "Here", at(0, -300));
         // The label lies 40 units to the side of the button at the same height, so the two
         // overlap. It is renamed to give the complaint a fixed name to mention.
         addLabel(screen, "Over it", at(40, -300).sized(300, 60)).object().setName("Note");
       },
       {"Cover/Note overlaps Cover/Here", "family:1 at 1024x768"}},
      // The bar grows with the width of the screen, and reaches the button only at 21:9.
      {[] {
         ui::Canvas& screen = addScreen("Cover");
         addImage(screen, "Bar", {}, whole(600, 500));
         addSpriteButton(screen, "Knob", {}, left(1700, 0).sized(100));
       },
       {"Cover/Knob overlaps Cover/Bar", "at 2520x1080"}},
      // Lower on the taller canvas of 4:3, the label reaches the button that stays at the bottom.
      {[] {
         ui::Canvas& screen = addScreen("Cover");
         addSpriteButton(screen, "Low", {}, bottom(0, 320).sized(200, 100));
         addLabel(screen, "Middle", at(0, -400).sized(200, 100));
       },
       {"overlaps Cover/Low", "at 1024x768"}},
      {[] { addSpriteButton(addScreen("Pad", layer::controls), "Kick", {}, left(400, 0)); },
       {"Pad/Kick has no key in family:1"}},
      // A label on its own button, and a dialog over dimmed buttons, are as they should be.
      {[] {
         const Dialog dialog = addDialog(addScreen("Over", layer::popups), "Notice", "Hello");
         addButton(dialog.panel, "Fine", at());
         // The backdrop is switched on by hand, so the dialog stands over dimmed buttons as it
         // would when opened in play.
         dialog.backdrop.object().setActive(true);
       },
       {}},
  };
  for (const auto& [meddle, words] : cases) {
    Trial trial({.framesPerSecond = 30, .checksHudLayout = true});
    openLevel(trial, {ModeIndex::Family, 1});
    meddle();
    // Ninety frames at 30 per second give the check three seconds, and the first complaint ends
    // the wait.
    for (int frame = 0; frame < 90 && !trial.complaint(); ++frame) trial.play();
    const std::string complaint = trial.complaint().value_or("");
    // With no words expected, the loop below has nothing to check, so silence is demanded here.
    if (words.empty()) {
      EXPECT_EQ(complaint, "");
    }
    for (const std::string& each : words) EXPECT_THAT(complaint, HasSubstr(each));
  }
}

using Inspection = LevelTest;

// Every case starts from a restarted game and a new inspector, so that no finding carries over
// from the case before.
TEST_F(Inspection, FindsLockOutsNansAndStrayPlayers) {
  struct Case {
    void (*meddle)();
    const char* finding;
  };
  const Case cases[] = {
      {[] {
         // Lies above the pausing layer, so the backdrop covers whatever could otherwise be
         // pressed.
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
         // The driver is handed another object as its player, 900 units from the origin, which
         // must be reported as outside.
         driver().Player = scene::instantiate({"Stray", [](scene::Object&) {}}, {{900, 0, 0}});
       },
       "outside"},
  };
  // Coarse steps keep the long waits below to fewer frames.
  frameSeconds = 0.1f;
  for (const auto& [meddle, finding] : cases) {
    restart();
    startLevel(ModeIndex::Family, 1);
    Inspector inspector;
    // A clean result before the meddling shows that the later finding comes from the meddling.
    EXPECT_FALSE(inspector.inspect());
    meddle();
    std::optional<std::string> found;
    // Once something is found the inspector is not asked again, so the first finding is the one
    // compared.
    EXPECT_TRUE(runUntil([&] { return found || (found = inspector.inspect()); }, 200)) << finding;
    EXPECT_THAT(found.value_or(""), HasSubstr(finding));
  }
}

}  // namespace
}  // namespace brindlemoor::playtest
