#include "support/ground_test.h"

namespace brindlemoor::physics {
namespace {

class Character : public GroundTest {
 protected:
  static CharacterController& standingAt(Vec3 feet = {}) { return objectAt(feet).add<CharacterController>(); }

  /// Walks with a little gravity, and answers where it got to.
  static Vec3 walk(CharacterController& character, Vec3 way, int moves = 100) {
    for (int move = 0; move < moves; ++move) character.move(way / float(moves) - math::up * 0.01f);
    return character.object().position();
  }
};

TEST_F(Character, ClimbsLedgesUpToItsStepAndIsStoppedByHigherOnes) {
  layLand(40, {block({0, 0, 5}, {2, 0.35f, 6}), block({5, 0, 5}, {2, 0.5f, 6})});
  EXPECT_THAT(walk(standingAt(), {0, 0, 5}), IsNear({0, 0.35f, 5}, 0.01f));
  CharacterController& barred = standingAt({5, 0, 0});
  EXPECT_THAT(walk(barred, {0, 0, 5}), IsNear({5, 0, 1.8f}, 0.1f));
  EXPECT_TRUE(barred.collisionFlags().sides);
}

TEST_F(Character, WalksGentleSlopesWithItsFeetDownButNotSteepOnesOrOffTheLand) {
  layLand(40, {}, [](Vec3 point) { return point.z > 0 ? point.z / 2 : -point.z * 2; });
  CharacterController& character = standingAt();
  EXPECT_THAT(walk(character, {0, 0, 10}), IsNear({0, 5, 10}, 0.01f));
  EXPECT_THAT(walk(character, {0, 0, -8}, 50), IsNear({0, 1, 2}, 0.01f));
  EXPECT_TRUE(character.isGrounded());
  EXPECT_THAT(walk(character, {5, 0, -8}), IsNear({5, 0, 0}, 0.1f));
  EXPECT_NEAR(walk(character, {50, 0, 0}).x, 20, 0.01f);
}

TEST_F(Character, SlidesAlongAThinWallThatNoLongMoveGetsThrough) {
  layLand(60, {block({0, 0, 3}, {50, 1.2f, 0.05f})});
  CharacterController& character = standingAt();
  std::vector<ControllerHit> hits;
  character.hit.add(character, [&](const ControllerHit& hit) { hits.push_back(hit); });
  EXPECT_THAT(walk(character, {10, 0, 10}, 1), IsNear({10, 0, 2.625f}, 0.02f));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_THAT(hits[0].normal, IsNear(math::up));
  EXPECT_THAT(hits[1].normal, IsNear(-math::forward, 0.02f));
  EXPECT_EQ(hits[1].object->name(), "scenery");
}

TEST_F(Character, NeitherSqueezesThroughANarrowingGapNorSticksInIt) {
  layLand(40, {block({-0.8f, 0, 5}, {0.1f, 2, 10}, 10), block({0.8f, 0, 5}, {0.1f, 2, 10}, -10)});
  CharacterController& character = standingAt();
  const Vec3 deepest = walk(character, {0, 0, 30});
  EXPECT_NEAR(deepest.z, 7.3f, 0.4f);
  EXPECT_NEAR(walk(character, {0, 0, -5}).z, deepest.z - 5, 0.1f);
}

TEST_F(Character, LandsFromAnyFallAndGetsOutOfWhateverItIsPutIn) {
  layLand(40, {block({10, 0, 0}, {3, 3, 3}), block({-10, 2.2f, 0}, {4, 0.2f, 4})});
  CharacterController& character = standingAt({0, 30, 0});
  EXPECT_TRUE(character.move({0, -5000, 0}).below);
  EXPECT_THAT(character.object().position(), IsNear({}));

  character.object().setPosition({0, -7, 0});
  EXPECT_THAT(walk(character, {}, 1), IsNear({}));
  character.object().setPosition({10.5f, 0, 0});
  EXPECT_THAT(walk(character, {}, 10), IsNear({11.85f, 0, 0}, 0.02f));

  character.object().setPosition({-10, 0, 0});
  EXPECT_TRUE(character.move({0, 2, 0}).above);
  EXPECT_NEAR(character.object().position().y, 0.4f, 0.02f);
}

TEST_F(Character, IsStoppedButNeverShovedByWhatMovesAndPassesThroughCompany) {
  layLand(40);
  CharacterController& character = standingAt();
  scene::Object& wolf = objectAt({0, 1, 5});
  wolf.add<CapsuleCollider>();
  wolf.setPosition({0, 1, 0.3f});
  EXPECT_THAT(walk(character, {0, 0, 3}), IsNear({}, 0.01f));
  EXPECT_THAT(walk(character, {0, 0, -3}), IsNear({0, 0, -3}, 0.01f));
  character.ignore(wolf);
  standingAt({0, 0, 2});
  EXPECT_THAT(walk(character, {0, 0, 8}), IsNear({0, 0, 5}, 0.01f));
}

}  // namespace
}  // namespace brindlemoor::physics
