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

  /// A horse with a long body that stands on `object`, and one like it that walks up to it from behind.
  struct LongAnimals {
    CharacterController& standing;
    CharacterController& walker;

    /// Where the walker stops on its way forward; then it backs off to where it set out.
    float stopsAt() const {
      const float z = walk(walker, {0, 0, 10}).z;
      walk(walker, {0, 0, -6 - walker.object().position().z});
      return z;
    }
  };
  static LongAnimals longAnimalsOn(scene::Object& object) {
    CharacterController& standing = object.add<CharacterController>(0.5f, 1.6f);
    standing.blocksCharacters = true;
    standing.setBody({{{0, 1.2f, -0.5f}, {0, 1.2f, 0.9f}, 0.3f}});
    CharacterController& walker = objectAt({0, 0, -6}).add<CharacterController>(0.5f, 1.6f);
    walker.blocksCharacters = true;
    walker.setBody(standing.body());
    return {standing, walker};
  }
};

TEST_F(Character, ClimbsLedgesUpToItsStepAndIsStoppedByHigherOnes) {
  layLand(40, {block({0, 0, 5}, {2, 0.35f, 6}), block({5, 0, 5}, {2, 0.5f, 6})});
  EXPECT_THAT(walk(standingAt(), {0, 0, 5}), IsNear({0, 0.35f, 5}, 0.01f));
  CharacterController& barred = standingAt({5, 0, 0});
  // Its legs stop against the face, a radius short of it.
  EXPECT_THAT(walk(barred, {0, 0, 5}), IsNear({5, 0, 2 - barred.radius}, 0.02f));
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

TEST_F(Character, MeetsASmallAnimalWithItsLegsAndStepsOutOfOneThatItIsPutInto) {
  layLand(40);
  CharacterController& horse = objectAt({}).add<CharacterController>(0.53f, 1.56f);
  CharacterController& goat = objectAt({0, 0, 3}).add<CharacterController>(0.3f, 0.77f);
  horse.blocksCharacters = goat.blocksCharacters = true;
  EXPECT_NEAR(walk(horse, {0, 0, 5}).z, 3 - 0.83f, 0.02f);
  EXPECT_TRUE(moversInSolids(0.01f).empty());

  goat.object().setPosition({0.3f, 0, 2});
  walk(goat, {}, 1);
  EXPECT_TRUE(moversInSolids(0.01f).empty());
}

TEST_F(Character, KeepsItsLengthOutOfAnotherLongAnimalWalkingOrTurningButPassesItsFlank) {
  // A horse as round as its legs, but long: its body lies level from 0.8 behind its feet to 1.2 before them.
  const std::vector<Limb> body{{{0, 1.2f, -0.5f}, {0, 1.2f, 0.9f}, 0.3f}};
  const auto horseAt = [&](Vec3 feet) -> CharacterController& {
    CharacterController& horse = objectAt(feet).add<CharacterController>(0.5f, 1.6f);
    horse.blocksCharacters = true;
    horse.setBody(body);
    return horse;
  };
  layLand(60);
  // Ahead, a horse that walks, and a guide whose legs let others through but whose length does not.
  CharacterController& walker = horseAt({0, 0, 0});
  scene::Object& guide = objectAt({10, 0, 0});
  auto& guideCollider = guide.add<CapsuleCollider>(0.5f, 1.6f, math::up * 0.8f);
  guideCollider.blocksCharacters = false;
  guideCollider.setBody(body);
  guide.setPosition({10, 0, 0.01f});
  for (const float x : {0.0f, 10.0f}) {
    SCOPED_TRACE(x);
    CharacterController& rider = horseAt({x, 0, -6});
    // Its nose stops at the other's rump, not a width behind the other's middle.
    EXPECT_THAT(walk(rider, {0, 0, 10}), IsNear({x, 0, -0.8f - 1.2f}, 0.03f));
    EXPECT_THAT(walk(rider, {0, 0, -2}), IsNear({x, 0, -4}, 0.03f));
  }
  EXPECT_THAT(walker.object().position(), IsNear({}));
  EXPECT_THAT(guide.position(), IsNear({10, 0, 0.01f}));

  // Side by side, they keep only their legs' width apart.
  CharacterController& beside = horseAt({1.02f, 0, -6});
  EXPECT_THAT(walk(beside, {0, 0, 12}), IsNear({1.02f, 0, 6}, 0.01f));

  // One that turns its head into the walker's side steps back, its nose at the walker's flank.
  const Vec3 turnedAt{1.3f, 0, -0.2f};
  CharacterController& turner = horseAt(turnedAt);
  walk(turner, {}, 1);
  turner.object().setRotation(math::euler(0, -90, 0));
  EXPECT_GT(meetingOf(turner.shapeNow(), walker.shapeNow()).depth, 0.3f);
  EXPECT_LT(glm::distance(walk(turner, {}, 1), turnedAt), 0.5f);
  EXPECT_LT(meetingOf(turner.shapeNow(), walker.shapeNow()).depth, 0.01f);
  EXPECT_THAT(walker.object().position(), IsNear({}));
}

TEST_F(Character, AHeadBetweenItsLegsDoesNotLetItsNeckSwingIntoTheOther) {
  layLand(60);
  // A grazing horse, its head low before it, and a wolf beside it whose head stands between the horse's legs.
  CharacterController& horse = objectAt({}).add<CharacterController>(0.5f, 1.6f);
  horse.blocksCharacters = true;
  horse.setBody({{{0, 1.2f, -0.5f}, {0, 1.2f, 0.9f}, 0.3f}, {{0, 1.0f, 0.9f}, {0, 0.6f, 1.4f}, 0.2f}});
  scene::Object& wolf = objectAt({3, 0, 0}, "wolf");
  wolf.setRotation(math::euler(0, -90, 0));
  auto& wolfCollider = wolf.add<CapsuleCollider>(0.25f, 0.9f, math::up * 0.45f);
  wolfCollider.setBody({{{0, 0.6f, -0.6f}, {0, 0.6f, 0.6f}, 0.2f}});
  Collider::markAsMover(wolf);
  walk(horse, {}, 1);
  wolf.setPosition({0.9f, 0, 0});
  walk(horse, {}, 1);
  const auto bodyOf = [&] {
    std::vector<Limb> shape = horse.shapeNow();
    shape.erase(shape.begin());
    return shape;
  };
  ASSERT_GT(meetingOf(horse.shapeNow(), wolfCollider.bodyNow()).depth, 0.2f);
  ASSERT_LT(meetingOf(bodyOf(), wolfCollider.bodyNow()).depth, 0);
  // It turns its head toward the wolf a little at a time: the head stops at the wolf's back.
  for (int turn = 1; turn <= 30; ++turn) {
    horse.object().setRotation(math::euler(0, 3.0f * float(turn), 0));
    walk(horse, {}, 1);
    ASSERT_LT(meetingOf(bodyOf(), wolfCollider.bodyNow()).depth, 0.01f) << turn;
  }
}

TEST_F(Character, MeetsAnotherLongAnimalAsItIsNowOnceItsBodyTurnOrScaleHasChanged) {
  layLand(60);
  // The same horse as above, standing; one that walks up to its rump from behind, then backs off, each time.
  const LongAnimals animals = longAnimalsOn(objectAt({}));
  CharacterController& standing = animals.standing;
  EXPECT_NEAR(animals.stopsAt(), -0.8f - 1.2f, 0.03f);
  // Its rump reaches further back.
  std::vector<Limb> longer = standing.body();
  longer.front().from.z = -1.5f;
  standing.setBody(longer);
  EXPECT_NEAR(animals.stopsAt(), -1.8f - 1.2f, 0.03f);
  // Stretched along its length.
  standing.object().setLocalScale({1, 1, 1.5f});
  EXPECT_NEAR(animals.stopsAt(), -2.55f - 1.2f, 0.03f);
  // Turned about, it shows its head instead.
  standing.object().setLocalScale(Vec3(1));
  standing.object().setRotation(math::euler(0, 180, 0));
  EXPECT_NEAR(animals.stopsAt(), -1.2f - 1.2f, 0.03f);
  EXPECT_THAT(standing.object().position(), IsNear({}));
}

TEST_F(Character, MeetsAnotherLongAnimalWhereverWhatCarriesItTakesIt) {
  layLand(60);
  // The same horse again, on a cart; the walker's nose stops at its rump, or at its head once it is turned about.
  scene::Object& cart = objectAt({});
  scene::Object& horse = objectAt({});
  horse.setParent(&cart);
  const LongAnimals animals = longAnimalsOn(horse);
  EXPECT_NEAR(animals.stopsAt(), -2, 0.03f);
  // The cart goes forward twice before anyone looks, then turns about.
  cart.setPosition({0, 0, 1});
  cart.setPosition({0, 0, 2});
  EXPECT_NEAR(animals.stopsAt(), 0, 0.03f);
  cart.setRotation(math::euler(0, 180, 0));
  EXPECT_NEAR(animals.stopsAt(), -0.4f, 0.03f);
}

TEST_F(Character, RestsTheRoundOfItsFeetOnAnEdgeAndMeetsWhatItPassesInTheAir) {
  // A platform a hand high, and a log lying across the way.
  layLand(40, {block({0, 0, 5}, {4, 0.2f, 4}), block({6, 0, 1.2f}, {4, 0.72f, 0.7f})});
  CharacterController& walker = standingAt();
  for (int move = 0; move < 100; ++move) {
    walker.move({0, -0.01f, 0.1f});
    ASSERT_TRUE(moversInSolids(0.01f).empty()) << move;
  }
  EXPECT_THAT(walker.object().position(), IsNear({0, 0, 10}, 0.01f));

  CharacterController& jumper = standingAt({6, 0, 0});
  for (int move = 0; move < 30; ++move) {
    jumper.move({0, 0.04f, 0.06f});
    ASSERT_TRUE(moversInSolids(0.01f).empty()) << move;
  }
  EXPECT_GT(jumper.object().position().z, 1.2f);
}

TEST_F(Character, KeepsItsLegsOutOfTheSlopingFootOfARockAtAnyStepLength) {
  // A tall block that leans back, so that its foot reaches out below the body; and a step length for each walker.
  layLand(40, {{physics::Shape::box({14, 3, 1.5f}), {{0, 1, 4}, math::euler(20, 0, 0)}}});
  const std::vector<int> movesOf = {4, 40, 400};
  std::vector<CharacterController*> horses;
  for (int each = 0; each < 3; ++each) {
    horses.push_back(&objectAt({4.0f * float(each - 1), 0, 0}).add<CharacterController>(0.53f, 1.56f));
  }
  for (int each = 0; each < 3; ++each) {
    SCOPED_TRACE(movesOf[each]);
    for (int move = 0; move < movesOf[each]; ++move) {
      horses[each]->move(Vec3{0, -0.01f, 4.0f / float(movesOf[each])});
      ASSERT_TRUE(moversInSolids(0.01f).empty()) << move;
    }
    EXPECT_GT(horses[each]->object().position().z, 1.5f);
  }
}

}  // namespace
}  // namespace brindlemoor::physics
