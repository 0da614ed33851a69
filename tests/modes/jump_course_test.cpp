/*
 * Rides the jumping rounds and checks their buttons, jumps, fence, order of obstacles and both
 * endings. rideAt sets the horse before an obstacle and lets the game carry it on, with a key
 * press for the jump; LevelProgress then tells the index reached and the bars hit. The accessors
 * look manager and course up at each call, since a restart replaces them.
 */
#include "modes/jump/jump_course.h"

#include "modes/jump/jump_mode_manager.h"
#include "support/level_test.h"
#include "world/markers/indicators.h"

namespace brindlemoor {
namespace {

using input::Key;

class JumpCourse : public LevelTest {
 protected:
  static JumpModeManager& manager() { return *JumpModeManager::Instance; }
  static LevelProgress& course() { return *scene::find<LevelProgress>(); }
  static scene::Object& horse() { return manager().Player->object(); }

  /// Canters at an obstacle and on past it, jumping so many metres before it, if at all.
  void rideAt(int index, std::optional<float> takeOff = {}, float aside = 0) {
    const scene::Object& obstacle = *course().obstacles.at(index);
    horse().setPose({obstacle.toWorld({aside, 0, -11}), obstacle.rotation()});
    // Works in the obstacle's own axes, where z is negative before it and positive behind: the
    // ride starts at -11, jumps at -takeOff and ends at 7. It gives up after 5 s.
    const auto reaches = [&](float z) {
      return runUntil([&] { return obstacle.toLocal(horse().position()).z > z; }, 5);
    };
    if (takeOff && reaches(-*takeOff)) tap(Key::Space);
    ASSERT_TRUE(reaches(7));
  }
};

TEST_F(JumpCourse, TheFirstHandsItsButtonsOverOneByOne) {
  startLevel(ModeIndex::Race, 1);
  for (const auto& button : {manager().Leftbutton, manager().Jumpbutton, manager().STOPbutton}) {
    // The next button must still be hidden when the one before it appears, which fixes their
    // order.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(runUntil([&] { return button->activeSelf(); })) << button->name();
  }
  keyDown(Key::Down);
  run(1);
  EXPECT_EQ(manager().Player->groundSpeed(), 0);
  // Down is still held, so the horse turns on the spot, by about 65 degrees in a second.
  keyDown(Key::Right);
  run(1);
  EXPECT_NEAR(horse().euler().y, 65, 10);
  keyUp(Key::Down);
  run(1);
  EXPECT_GT(manager().Player->groundSpeed(), 6);
}

TEST_F(JumpCourse, AJumpFromAnywhereInTheGoldenRingClearsTheHighestBars) {
  // These are the near and far ends of the ring at a slow and a fast frame rate. The jump begins
  // on the first frame past the mark, so at 30 fps it may start up to a frame's ride closer than
  // the number says.
  for (const auto& [fps, takeOff] : {std::pair{30.0f, 2.4f}, {30.0f, 5.1f}, {144.0f, 2.1f}, {144.0f, 5.1f}}) {
    SCOPED_TRACE(fmt::format("from {} m at {} fps", takeOff, fps));
    frameSeconds = 1 / fps;
    restart();
    startLevel(ModeIndex::Race, 14);
    for (int index = 0; index < 3; ++index) rideAt(index, takeOff);
    EXPECT_EQ(course().currentIndex, 3);
    EXPECT_EQ(course().currentHits, 0);
  }
}

TEST_F(JumpCourse, NoJumpGetsOverTheFenceOfTheRing) {
  startLevel(ModeIndex::Race, 4);
  constexpr float eastFence = 12;
  for (const float yaw : {90.0f, 50.0f}) {
    // Small shifts of the start move the take-off towards the fence, to try many distances both
    // head-on and aslant.
    for (float start = 0; start < 7; start += 0.35f) {
      horse().setPose({{start, 0, -5}, math::euler(0, yaw, 0)});
      run(0.8f);
      tap(Key::Space);
      run(1.3f);
      EXPECT_LT(horse().position().x, eastFence) << start << " at " << yaw;
      EXPECT_LT(horse().position().y, 0.1f) << start << " at " << yaw;
    }
  }
}

TEST_F(JumpCourse, ObstaclesCountInOrderAndAMissedOneCanBeComeBackTo) {
  startLevel(ModeIndex::Race, 4);
  // Seven metres to the side, the ride passes the first obstacle without counting. Clearing the
  // second must then not advance the index either.
  rideAt(0, {}, 7);
  rideAt(1, 3.6f);
  EXPECT_EQ(course().currentIndex, 0);
  EXPECT_EQ(manager().HorseDirectionArrow->target, course().obstacles[0]);

  ASSERT_TRUE(playUntil([] { return course().currentIndex == int(course().obstacles.size()); }));
  EXPECT_FALSE(canClick("Jump"));
  // Bars knocked on the way out come too late to fail the round.
  course().AddHit(course().requiredHits);
  run(2.1f);
  EXPECT_FALSE(manager().Player->enabled());
  EXPECT_EQ(&render::Camera::main()->object(), &horse().child(0));
  EXPECT_FALSE(isWon());
  run(6);
  EXPECT_TRUE(isWon());
  EXPECT_FALSE(GameManager::Instance->FailedBox->object().activeSelf());
}

TEST_F(JumpCourse, BarsFallUntilTheLimitFailsTheRoundAndRestartGivesOneThatCanBeWon) {
  startLevel(ModeIndex::Race, 13);
  const auto bars = course().obstacles[0]->getAllInChildren<JumpBar>();
  rideAt(0);
  // The bars already lie on the ground, so a second ride through them must not raise the count.
  rideAt(0);
  EXPECT_EQ(manager().hits->text(), "1");
  for (const auto& bar : bars) EXPECT_NEAR(bar->object().position().y, 0.15f, 0.15f);
  EXPECT_EQ(timesLogged("LEVEL FAILED"), 0);

  rideAt(1);
  EXPECT_EQ(timesLogged("LEVEL FAILED"), 1);
  ASSERT_TRUE(idleUntil([this] { return isLost() && canClick("Restart"); }, 20));
  click("Restart");
  // Instance is tested first, because there may be no manager while the level reloads.
  EXPECT_TRUE(playUntil([] { return GameManager::Instance && isWon(); }));
}

}  // namespace
}  // namespace brindlemoor
