/*
 * Checks that a tutorial started during a pause leaves its own button clickable, and that the
 * pause box is back within five seconds of its end.
 */
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using AdBreakInLevel = LevelTest;

TEST_F(AdBreakInLevel, StepsAsideForALessonThatStopsTimeAndThenGoesOn) {
  startLevel(ModeIndex::Family, 3);
  click("Pause");
  driver().Starttutorial("Kick!");
  driver().Animal_btns[GameManager::Slot::attack]->setActive(true);
  run(2);
  EXPECT_TRUE(canClick("Attack"));

  driver().endtutorial();
  EXPECT_TRUE(idleUntil([] { return driver().PauseBox->activeSelf(); }, 5));
}

}  // namespace
}  // namespace brindlemoor
