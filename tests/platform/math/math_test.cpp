/*
 * Pins down the conventions that other code relies on: the axes and order of rotations, how blends
 * behave at their ends and in degenerate cases, and that steps towards a target don't pass it. The
 * expected values are worked out by hand, many at points where a plain formula would divide by
 * zero or wrap round.
 */
#include "platform/math/curve.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

TEST(Rotations, YawTurnsRightPitchLooksDownAndRollComesFirst) {
  EXPECT_THAT(math::euler(0, 90, 0) * math::forward, IsNear(math::right));
  EXPECT_THAT(math::euler(90, 0, 0) * math::forward, IsNear(-math::up));
  EXPECT_THAT(math::euler(0, 0, 90) * math::right, IsNear(math::up));
  // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. In another
  // order it would end elsewhere.
  EXPECT_THAT(math::euler(90, 90, 90) * math::right, IsNear(math::right));
}

TEST(Rotations, EulerAnglesReadBackWithinOneTurn) {
  struct Case {
    Vec3 given, read;
  };
  for (auto [given, read] : {Case{{10, 20, 30}, {10, 20, 30}},
                             {{-10, -90, 0}, {350, 270, 0}},
                             {{0, 360, 0}, {0, 0, 0}},
                             {{0, 0, 1999.8f}, {0, 0, 199.8f}},
                             {{90, 40, 0}, {90, 40, 0}}}) {
    EXPECT_THAT(math::eulerAngles(math::euler(given)), IsNear(read, 0.01f));
  }
}

TEST(Rotations, LookRotationFacesAnyDirectionWithoutRolling) {
  // The last direction is straight up, where a cross product with up is zero and gives no
  // right-hand side.
  for (Vec3 direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), Vec3(0, 5, 0)}) {
    const Quat rotation = math::lookRotation(direction);
    EXPECT_THAT(rotation * math::forward, IsNear(glm::normalize(direction)));
    EXPECT_NEAR((rotation * math::right).y, 0, 0.001f);
  }
  EXPECT_EQ(math::lookRotation({}), Quat{});
}

TEST(Blends, RotationsTakeTheShorterWayAndVectorsSwingAboutTheOrigin) {
  const Quat from = math::euler(0, 350, 0), to = math::euler(0, 70, 0);
  // From 350 to 70 is 80 degrees by way of 0, so a quarter is 350 + 20, read as 10.
  EXPECT_NEAR(math::eulerAngles(math::slerp(from, to, 0.25f)).y, 10, 0.01f);
  EXPECT_NEAR(math::eulerAngles(math::lerp(from, to, 0.5f)).y, 30, 0.01f);
  // An amount beyond 1 stops at the end.
  EXPECT_NEAR(math::angleBetween(math::lerp(from, to, 7), to), 0, 0.01f);

  // Direction and length blend apart: halfway round, with length (2 + 4) / 2 = 3.
  EXPECT_THAT(math::slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f), IsNear(glm::normalize(Vec3(1, 0, 1)) * 3.0f));
  EXPECT_NEAR(glm::length(math::slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f)), 1, 0.001f);
  // A zero vector has no direction to swing from, so the blend is straight.
  EXPECT_THAT(math::slerp(Vec3(), Vec3(0, 0, 4), 0.5f), IsNear(Vec3(0, 0, 2)));
}

TEST(Steps, LandExactlyAndNeverOvershoot) {
  EXPECT_EQ(math::moveTowards(0.65f, 0.7f, 0.1f), 0.7f);
  EXPECT_THAT(math::moveTowards(Vec3(), Vec3(0, 0, -10), 3), IsNear(Vec3(0, 0, -3)));

  // At this speed one frame covers 100 / 60 = 1.67, past the target at 1, so the very first step
  // would overshoot if nothing held it.
  Vec3 position, velocity{100, 0, 0};
  for (int frame = 0; frame < 120; ++frame) {
    position = math::smoothDamp(position, math::right, velocity, 0.25f, 1 / 60.0f);
    ASSERT_LE(position.x, 1);
  }
  EXPECT_THAT(position, IsNear(math::right));
}

TEST(Numbers, HalvesRoundToEvenAndCurvesHoldTheirEnds) {
  EXPECT_EQ(math::roundToEven(42.5f), 42);
  EXPECT_EQ(math::roundToEven(43.5f), 44);
  // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(math::Curve::easeInOut().evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(math::Curve::linear().evaluate(0.25f), 0.25f);
  EXPECT_EQ(math::Curve::linear().evaluate(3), 1);
}

}  // namespace
}  // namespace brindlemoor
