/*
 * Asks the physics world what a ray, sphere or body meets, and compares the answers with distances
 * worked out by hand from a small scene. The queries differ in whether they count triggers, what
 * they start in, leaves and shallow touches, so many objects are there to be left out. Two tests
 * check shortcuts instead: a watch against fresh queries, and queries among hundreds of pieces
 * against a plain loop over them. The last tests let rigid bodies hang, drift and fall.
 */
#include <random>

#include "support/ground_test.h"

namespace brindlemoor::physics {
namespace {

class Queries : public GroundTest {
 protected:
  // The wall stands across z = 19.5 to 20.5 and is 6 high, the deck's top is at 1.2, and the land
  // climbs 1 in 2 west of x = -10. The sphere, the trigger and the wolf stand in line along z, so
  // one cast forward runs into them in turn.
  Queries() {
    layLand(80, {block({0, 0, 20}, {10, 6, 1}), block({20, 1, 0}, {4, 0.2f, 4})},
            [](Vec3 point) { return std::max(-point.x - 10, 0.0f) / 2; });
    objectAt({0, 1, 0}, "self").add<SphereCollider>();
    objectAt({0, 1, 3}, "zone").add<BoxCollider>(Vec3(1), Vec3{}, Role::Trigger);
    objectAt({0, 1, 8}, "wolf").add<CapsuleCollider>();
  }
};

TEST_F(Queries, AFirstHitPassesOverTriggersAndWhatItStartsIn) {
  struct Case {
    Vec3 origin;
    float radius;
    Vec3 direction;
    const char* name;
    float distance;
    Vec3 normal;
  };
  // The ray starts inside "self" and passes the zone, then meets the wolf at 8 - 0.5 = 7.5. A
  // sphere of radius 2 stops 2 earlier. From 4 up it clears the wolf and meets the wall.
  for (const Case& each : {Case{{0, 1, 0}, 0, math::forward, "wolf", 7.5f, -math::forward},
                           {{0, 1, 0}, 2, math::forward, "wolf", 5.5f, -math::forward},
                           {{0, 4, 0}, 0, math::forward, "scenery", 19.5f, -math::forward},
                           {{5, 4, 0}, 1, -math::up, "ground", 3, math::up},
                           {{0, 4, 0}, 0, -math::right, "ground", 18, glm::normalize(Vec3(1, 2, 0))}}) {
    SCOPED_TRACE(each.distance);
    const auto hit = sphereCast(each.origin, each.radius, each.direction, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), each.name);
    EXPECT_NEAR(hit->distance, each.distance, 0.01f);
    EXPECT_THAT(hit->normal, IsNear(each.normal, 0.01f));
  }
  // The line ends 0.1 short of the wolf.
  EXPECT_FALSE(linecast({0, 1, 0}, {0, 1, 7.4f}));
}

TEST_F(Queries, AllHitsIncludeTheStartAndOverlapsIncludeTriggers) {
  std::vector<std::string> names;
  for (const Hit& hit : sphereCastAll({0, 1, 0}, 0.8f, math::forward, 25)) names.push_back(hit.object->name());
  // Nearest first, and still without the trigger.
  EXPECT_THAT(names, testing::ElementsAre("self", "wolf", "scenery"));
  names.clear();
  for (const auto& object : overlapSphere({0, 1, 2}, 2)) names.push_back(object->name());
  // The ground is 1 below the centre and so within the radius of 2. The order of overlaps is left
  // open.
  EXPECT_THAT(names, testing::UnorderedElementsAre("self", "zone", "ground"));
}

TEST_F(Queries, WhatReachesIntoWhatCountsBodiesAndSolidsDeeperThanTheTolerance) {
  // The wall of the scenery is from z = 19.5 to 20.5.
  scene::Object& horse = objectAt({0, 0, 19.3f}, "horse");
  horse.add<CharacterController>(0.5f, 2);
  // A collider on the horse's own child sits inside it and must not be reported as a pair.
  horse.addChild("saddle").add<BoxCollider>(Vec3(0.2f), math::up * 1.5f);
  objectAt({0.6f, 0, 19.3f}, "pony").add<CharacterController>(0.5f, 2);
  objectAt({0.98f, 0, 8}, "foal").add<CharacterController>(0.5f, 2);  // 2 cm into the wolf
  objectAt({0, 0, 3}, "colt").add<CharacterController>(0.5f, 2);      // in the trigger
  // What lets characters through makes no pair, yet a sphere placed in it further down does find
  // it.
  objectAt({3, 1, 5}, "log").add<CapsuleCollider>().blocksCharacters = false;

  std::vector<std::string> pairs;
  for (const Overlap& overlap : moversInSolids(0.03f)) {
    const std::string names[] = {overlap.object->name(), overlap.other->name()};
    // Which of two movers comes first is left open, so the names are put in order.
    pairs.push_back(std::min(names[0], names[1]) + " " + std::max(names[0], names[1]));
    // Horse and pony: 0.5 + 0.5 - 0.6 = 0.4. Either of them and the wall: 19.3 + 0.5 - 19.5 = 0.3.
    EXPECT_NEAR(overlap.depth, pairs.back() == "horse pony" ? 0.4f : 0.3f, 0.01f) << pairs.back();
  }
  EXPECT_THAT(pairs, testing::UnorderedElementsAre("horse pony", "horse scenery", "pony scenery"));

  struct Case {
    Vec3 center;
    const char* name;
    float depth;
  };
  // The sphere's 0.1 counts towards the depth: 0.5 + 0.1 - 0.4 = 0.2. At 0.58 only 0.02 is left,
  // which is under the tolerance, so there is no answer.
  for (const Case& each : {Case{{0, 1, 0.4f}, "self", 0.2f},
                           {{5, -0.5f, 5}, "ground", 0.6f},
                           {{0, 1, 0.58f}, nullptr, 0},
                           {{0, 1, 3}, "colt", 0.6f},
                           {{0, 1, 5}, nullptr, 0},
                           {{3, 1, 5}, "log", 0.6f}}) {
    SCOPED_TRACE(each.center.z);
    const auto inside = sphereInSolids(each.center, 0.1f, 0.03f);
    ASSERT_EQ(inside.has_value(), each.name != nullptr);
    if (!inside) continue;
    EXPECT_EQ(inside->object->name(), each.name);
    EXPECT_NEAR(inside->depth, each.depth, 0.01f);
  }
}

TEST_F(Queries, AWatchAnswersAsAFreshQueryWhileBodiesMoveAndSolidsComeAndGo) {
  // The wall of the scenery is from z = 19.5 to 20.5.
  scene::Object& horse = objectAt({0, 0, 10}, "horse");
  horse.add<CharacterController>(0.5f, 2);
  scene::Object& pony = objectAt({-6, 0, 10}, "pony");
  pony.add<CharacterController>(0.5f, 2);
  scene::Object* fence = nullptr;
  // One watch serves all the cases, so anything it remembers from an earlier one would show up as
  // a wrong answer.
  SolidsWatch watch;
  const auto pairsOf = [](const std::vector<Overlap>& overlaps) {
    std::vector<std::string> pairs;
    for (const Overlap& overlap : overlaps) pairs.push_back(overlap.object->name() + " " + overlap.other->name());
    std::ranges::sort(pairs);
    return pairs;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> pairs;
    Vec3 sphere;
    const char* sphereIn;
  };
  // The order matters: each change builds on the positions and the fence that the cases before it
  // left behind.
  const Case cases[] = {
      {"apart", [] {}, {}, {0, 1, 12}, nullptr},
      {"into the wall",
       [&] {
         horse.setPosition({0, 0, 19.3f});
       },
       {"horse scenery"},
       {0, 1, 20.2f},
       "scenery"},
      {"a step back",
       [&] {
         // 18.9 + 0.5 = 19.4, just clear of the wall.
         horse.setPosition({0, 0, 18.9f});
       },
       {},
       {0, 1, 18.9f},
       "horse"},
      {"a fence comes",
       [&] {
         // The fence arrives where the horse already stands, so the pair must appear though no
         // body moved.
         fence = &objectAt({0, 1, 18.9f}, "fence");
         fence->add<BoxCollider>(Vec3(2, 1, 0.2f));
       },
       {"horse fence"},
       {0.9f, 1, 18.9f},
       "fence"},
      {"the fence goes", [&] { fence->get<BoxCollider>()->setEnabled(false); }, {}, {0.9f, 1, 18.9f}, nullptr},
      {"the pony comes close",
       [&] {
         pony.setPosition({0.7f, 0, 18.9f});
       },
       {"horse pony"},
       {0.9f, 1, 18.9f},
       "pony"},
      {"both go off together",
       [&] {
         // Their distance stays 0.7, so the pair must last although both left the place where it
         // was found.
         horse.setPosition({30, 0, -30});
         pony.setPosition({30.7f, 0, -30});
       },
       {"horse pony"},
       {0.9f, 1, 18.9f},
       nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.change();
    EXPECT_EQ(pairsOf(watch.moversInSolids(0.03f)), each.pairs);
    // The hand-written pairs could share a mistake with the watch; the fresh query is a second
    // witness.
    EXPECT_EQ(pairsOf(watch.moversInSolids(0.03f)), pairsOf(moversInSolids(0.03f)));
    const auto inside = watch.sphereInSolids(each.sphere, 0.1f, 0.03f);
    const auto fresh = sphereInSolids(each.sphere, 0.1f, 0.03f);
    ASSERT_EQ(inside.has_value(), each.sphereIn != nullptr);
    ASSERT_EQ(fresh.has_value(), inside.has_value());
    if (inside) {
      EXPECT_EQ(inside->object->name(), each.sphereIn);
    }
  }
}

TEST_F(Queries, OnlyCamerasMeetWhatKeepsThemOutAndAPlacedBodyIsToldTheWayOutSideways) {
  scene::Object& crown = objectAt({0, 1, 12}, "crown");
  auto& leaves = crown.add<SphereCollider>(1.0f);
  leaves.blocksCharacters = false;
  leaves.blocksCameras = true;
  struct Case {
    Against against;
    const char* name;
  };
  for (const auto& [against, name] : {Case{Against::Sight, "crown"}, {Against::Obstacles, "scenery"}}) {
    SCOPED_TRACE(name);
    // Leaves that block only cameras stop a cast for sight, while one for obstacles goes on to the
    // wall behind.
    const auto hit = sphereCast({0, 1, 9}, 0.1f, math::forward, 20, against);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), name);
    EXPECT_EQ(isBlocked({0, 1, 12.5f}, 0.1f, against), against == Against::Sight);
  }
  // Only the ground is near: the centre is 0.05 above it and the radius 0.1.
  EXPECT_TRUE(isBlocked({0, 0.05f, 30}, 0.1f, Against::Obstacles));

  // Put 0.3 m into the wall from in front, and onto the deck from above.
  scene::Object& cart = objectAt({0, 1, 18.7f}, "cart");
  cart.add<BoxCollider>(Vec3(1, 1, 2));
  cart.setPosition({0, 1, 18.8f});
  // The cart is 2 long, so its front is at 19.8, 0.3 past the face of the wall, and the way out is
  // straight back.
  EXPECT_THAT(separation(cart), IsNear({0, 0, -0.3f}, 0.01f));
  cart.setPosition({20, 1.65f, 0});
  // It sinks 0.05 into the deck, 1.65 - 0.5 = 1.15 against 1.2, but the way out is up, and so it
  // isn't reported.
  EXPECT_EQ(separation(cart), Vec3{});
  crown.setPosition({20.8f, 1.7f, 0});
  EXPECT_THAT(separation(cart, Against::Obstacles), IsNear({}, 0.01f));
  // The leaves reach from x = 19.8 under the cart's right side, which ends at 20.5. By default
  // they count and push it left; as an obstacle they don't.
  EXPECT_LT(separation(cart).x, -0.1f);
}

TEST_F(Queries, ABodyIsMetAsItIsNowAfterItHasMovedTurnedOrChanged) {
  // A goat 3 m ahead of a long animal whose nose reaches 1.5 m before its feet.
  scene::Object& horse = objectAt({-30, 0, 0}, "horse");
  horse.add<CapsuleCollider>(0.4f, 1.6f, math::up * 0.8f).setBody({{{0, 1.2f, -0.6f}, {0, 1.2f, 1.2f}, 0.3f}});
  Collider::markAsMover(horse);
  scene::Object& goat = objectAt({-30, 0, 3}, "goat");
  auto& goatCollider = goat.add<CapsuleCollider>(0.3f, 1.0f, math::up * 0.5f);
  goatCollider.setBody({{{0, 0.9f, -0.3f}, {0, 0.9f, 0.3f}, 0.3f}});
  Collider::markAsMover(goat);
  EXPECT_EQ(meetingWithBodies(horse).depth, 0);
  goat.setPosition({-30, 0, 1.9f});
  EXPECT_GT(meetingWithBodies(horse).depth, 0.1f);
  goat.setPosition({-30, 0, 3});
  // The answer must go back to 0 when the goat does, not stay as it was last found.
  EXPECT_EQ(meetingWithBodies(horse).depth, 0);
  // Standing where it stood, it is met once its body reaches further back.
  goatCollider.setBody({{{0, 0.9f, -1.4f}, {0, 0.9f, 0.3f}, 0.3f}});
  EXPECT_GT(meetingWithBodies(horse).depth, 0.1f);
  // Turned about, the horse's nose points away from it.
  horse.setRotation(math::euler(0, 180, 0));
  EXPECT_EQ(meetingWithBodies(horse).depth, 0);
}

TEST_F(Queries, TheGroundIsADeckFromAboveAndTheLandFromBelow) {
  // The point is at the deck's underside, and the deck still counts. From a metre lower the answer
  // is the land.
  EXPECT_NEAR(groundHeight({20, 1, 0}), 1.2f, 0.01f);
  EXPECT_NEAR(groundHeight({20, 0, 0}), 0, 0.01f);
  // A point below the land still gets the height above it: (21 - 10) / 2 = 5.5.
  EXPECT_NEAR(groundHeight({-21, 0, 0.5f}), 5.5f, 0.01f);
  EXPECT_FALSE(terrainHeight({100, 0, 0}));
}

TEST_F(Queries, ASphereMeetsTheLandWhereverItComesWithinItsRadiusOfTheSlopeUnderIt) {
  // Along the foot of the slope's highest cells at x = -16, where the land is 3 high and rises 1 in 2.
  struct Case {
    Vec3 origin;
    bool meets;
  };
  for (const Case& each :
       {Case{{5, 0.95f, -10}, true}, {{5, 1.05f, -10}, false}, {{-16, 4.05f, -10}, true}, {{-16, 4.3f, -10}, false}}) {
    SCOPED_TRACE(each.origin.y);
    const std::vector<Hit> hits = sphereCastAll(each.origin, 1, math::forward, 20);
    EXPECT_EQ(std::ranges::any_of(hits, [](const Hit& hit) { return hit.object->name() == "ground"; }), each.meets);
  }
}

using ScatteredScenery = GroundTest;

TEST_F(ScatteredScenery, EveryPieceIsMetWhereverTheQuestionFallsAmongThem) {
  // Posts of all sizes, some floating, and rails that cross the field, in no order.
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  Pieces pieces;
  for (int i = 0; i < 400; ++i) {
    Vec3 size(between(0.2f, 3), between(0.3f, 4), between(0.2f, 3));
    // Every tenth piece is a long rail, and every second rail is turned to run along z, so that
    // pieces span many squares in both directions.
    if (i % 10 == 0) size = {between(8, 30), between(0.2f, 0.6f), 0.3f};
    if (i % 20 == 0) std::swap(size.x, size.z);
    pieces.push_back(block({between(-35, 35), between(0, 2), between(-35, 35)}, size));
  }
  layLand(80, pieces);
  struct Box {
    Vec3 min, max;
  };
  // The pose gives the middle of a piece. The pieces are laid without a turn, so plain boxes
  // describe them exactly.
  const auto boxOf = [](const Scenery::Piece& piece) {
    return Box{piece.pose.position - piece.shape.size / 2.0f, piece.pose.position + piece.shape.size / 2.0f};
  };

  // Straight down onto the highest top under a point, which lies within one square.
  int onTops = 0;
  for (int i = 0; i < 1000; ++i) {
    // Pieces start at most 2 up and are at most 4 high, so 8 is above them all.
    const Vec3 point(between(-38, 38), 8, between(-38, 38));
    float top = 0;
    bool nearAnEdge = false;
    for (const Scenery::Piece& piece : scenery->pieces()) {
      const Box box = boxOf(piece);
      // For each axis, the distance to the nearer side; it is negative outside the box. The
      // smaller of the two tells whether the point is over the piece, and how far it is from the
      // edge.
      const Vec2 inside =
          glm::min(Vec2(point.x - box.min.x, point.z - box.min.z), Vec2(box.max.x - point.x, box.max.z - point.z));
      const float within = std::min(inside.x, inside.y);
      nearAnEdge |= std::abs(within) < 0.02f;
      if (within > 0) top = std::max(top, box.max.y);
    }
    // Within 2 cm of an edge rounding could decide either way, so the point proves nothing.
    if (nearAnEdge) continue;
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.z);
    onTops += top > 0;
    EXPECT_NEAR(groundHeight(point), top, 0.01f);
  }
  // Guards the test itself: if nearly all the points fell on bare ground, the loop would show
  // little.
  EXPECT_GT(onTops, 100);

  // Spheres from a span of one square to a span of many.
  int blocked = 0;
  for (int i = 0; i < 1000; ++i) {
    const float radius = between(0.3f, 5);
    // The centre is kept 0.1 more than the radius above the ground, so only a piece can block the
    // sphere.
    const Vec3 center(between(-38, 38), between(radius + 0.1f, 7), between(-38, 38));
    bool reaches = false, nearATouch = false;
    for (const Scenery::Piece& piece : scenery->pieces()) {
      const Box box = boxOf(piece);
      // Clamping the centre to the box gives the box's nearest point. A centre inside the box is
      // its own nearest point, which makes the gap -radius.
      const float gap = glm::distance(center, glm::clamp(center, box.min, box.max)) - radius;
      nearATouch |= std::abs(gap) < 0.002f;
      reaches |= gap < 0;
    }
    if (nearATouch) continue;
    SCOPED_TRACE(testing::Message() << center.x << ", " << center.y << ", " << center.z << " by " << radius);
    blocked += reaches;
    EXPECT_EQ(isBlocked(center, radius, Against::Everything), reaches);
  }
  EXPECT_GT(blocked, 300);
  // Both answers must be common, or a query that said the same each time would nearly pass.
  EXPECT_LT(blocked, 900);
}

using RigidBodies = GroundTest;

TEST_F(RigidBodies, ABarHangsUntilItIsFreedThenFallsOntoWhatIsBelow) {
  layLand(20, {block({}, {6, 0.5f, 6})});
  scene::Object& bar = objectAt({0, 2, 0});
  // The collider is only a trigger, yet the bar must land on the block once it is freed.
  bar.add<BoxCollider>(Vec3(3, 0.2f, 0.2f), Vec3{}, Role::Trigger);
  RigidBody& body = bar.add<RigidBody>();
  body.isKinematic = true;
  run(0.5f);
  // Compared exactly, since a kinematic body must not sink at all.
  EXPECT_EQ(bar.position().y, 2);
  body.isKinematic = false;
  run(3);
  // The block's top at 0.5 plus half the bar's thickness.
  EXPECT_NEAR(bar.position().y, 0.6f, 0.03f);
}

TEST_F(RigidBodies, AnImpulseMovesALeafSmoothlyByItsMassAndDampingWithoutTurningIt) {
  layLand(40);
  // Short frames show up jerky motion: a body moved only by longer physics steps would stand still
  // in some frames and jump in others.
  frameSeconds = 1 / 144.0f;
  scene::Object& leaf = objectAt({0, 3, 0});
  leaf.add<SphereCollider>(0.1f);
  RigidBody& body = leaf.add<RigidBody>();
  body.useGravity = false;
  body.freezeRotation = true;
  body.mass = 2;
  body.linearDamping = 1;
  body.addImpulse({10, 0, 0});
  run(0.1f);
  for (int frame = 0; frame < 10; ++frame) {
    const float before = leaf.position().x;
    step();
    // The speed starts at 10 / 2 = 5 and fades with damping 1: about 5 * e^-0.1 = 4.5 at the start
    // of the loop and 4.2 at its end.
    EXPECT_NEAR((leaf.position().x - before) / frameSeconds, 4.4f, 0.4f);
  }
  body.useGravity = true;
  run(4);
  // It comes to rest one radius above the ground.
  EXPECT_NEAR(leaf.position().y, 0.1f, 0.03f);
  EXPECT_THAT(leaf.up(), IsNear(math::up));
}

}  // namespace
}  // namespace brindlemoor::physics
