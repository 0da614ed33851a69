#include "support/level_test.h"

namespace brindlemoor {

using playtest::Rank;

void LevelTest::openLevel(int mode, int id) {
  autoplayer = {};
  autoplayer.lastSkill = Rank::Adverts;
  playtest::openLevel({mode, id}, [this] {
    autoplayer.play();
    step();
  });
}

void LevelTest::startLevel(int mode, int id) {
  openLevel(mode, id);
  ASSERT_TRUE(idleUntil(playtest::isInPlay, 60)) << autoplayer.view.describe();
}

bool LevelTest::playUntil(const std::function<bool()>& condition, float atMostSeconds) {
  return useSkillsUntil(Rank::Travelling, condition, atMostSeconds);
}

bool LevelTest::idleUntil(const std::function<bool()>& condition, float atMostSeconds) {
  return useSkillsUntil(Rank::Panels, condition, atMostSeconds);
}

bool LevelTest::useSkillsUntil(Rank lastSkill, const std::function<bool()>& condition, float atMostSeconds) {
  autoplayer.lastSkill = lastSkill;
  for (auto frames = std::lround(atMostSeconds / frameSeconds); frames > 0 && !condition(); --frames) {
    autoplayer.play();
    step();
  }
  // Lifts its fingers, so that the test has the controls to itself.
  autoplayer.hands.endTurn();
  return condition();
}

}  // namespace brindlemoor
