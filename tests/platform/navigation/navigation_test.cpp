/*
 * Builds one field and its navigation mesh, then tests path queries on it and agents that walk it
 * frame by frame. The later tests put agents, bodies and colliders into each other and check that
 * the agents make room without leaving the ground or entering something else. Distances are mostly
 * taken flat, since the ground rolls.
 */
#include "platform/navigation/agent.h"
#include "support/ground_test.h"

namespace brindlemoor::navigation {
namespace {

/// A rolling field with a fence across the middle, a barn, and a closed pen.
class Navigation : public GroundTest {
 protected:
  // The fence runs from x = -10 to 10 at z = 0, and four walls close the pen about (20, 20). The
  // blocks start 1 below zero because the ground dips to -0.4, which would leave gaps under them.
  // The mesh is laid last, as it depends on the land and the scenery.
  Navigation() {
    layLand(
        60,
        {block({0, -1, 0}, {20, 2.6f, 0.1f}), block({-20, -1, 20}, {10, 6, 10}), block({20, -1, 15}, {10, 3, 0.1f}),
         block({20, -1, 25}, {10, 3, 0.1f}), block({15, -1, 20}, {0.1f, 3, 10}), block({25, -1, 20}, {0.1f, 3, 10})},
        [](Vec3 point) { return 0.4f * std::sin(point.x / 3); });
    layNavigationMesh();
  }

  static Agent& agentAt(Vec3 position) { return objectAt(position, "agent").add<Agent>(); }
  static float distanceTo(const Agent& agent, Vec3 point) {
    return glm::length(math::flat(agent.object().position() - point));
  }
};

TEST_F(Navigation, PathsGoRoundObstaclesAndSayWhenTheyFallShort) {
  const Path round = findPath({0, 0, -5}, {0, 0, 5});
  EXPECT_TRUE(round.complete);
  // A straight path would have two corners, its start and its end.
  ASSERT_GT(round.corners.size(), 2u);
  // The first turn must lie beyond the fence's end at x = 10.
  EXPECT_GT(std::abs(round.corners[1].x), 10);
  EXPECT_FALSE(findPath({0, 0, -5}, {20, 0, 20}).complete);
  // The land is 60 wide, so this goal is off it and there is not even part of a path.
  EXPECT_TRUE(findPath({0, 0, -5}, {200, 0, 0}).corners.empty());

  EXPECT_THAT(samplePosition({0, 1, -8}, 2).value(), IsNear({0, 0, -8}, 0.6f));
  // The middle of the barn is 5 from its nearest wall, so no walkable ground lies within 2.
  EXPECT_FALSE(samplePosition({-20, 0, 20}, 2));
}

TEST_F(Navigation, AnAgentWalksOnTheGroundThroughTriggersAndStopsShort) {
  Agent& agent = agentAt({0, 0, -5});
  agent.object().add<physics::CapsuleCollider>();
  agent.stoppingDistance = 1;
  scene::Object& zone = objectAt({0, 0, 5});
  zone.add<physics::SphereCollider>(2.0f, Vec3{}, physics::Role::Trigger);
  const TriggerLog& log = zone.add<TriggerLog>();

  agent.setDestination({0, 0, 5});
  EXPECT_FALSE(agent.pathPending());
  // Round the end of the fence it is 2 * sqrt(10² + 5²) = 22.4, against 10 straight through.
  EXPECT_GT(agent.remainingDistance(), 22);
  for (int frame = 0; frame < 600; ++frame) {
    step();
    ASSERT_NEAR(agent.object().position().y, land->heightAt(agent.object().position()), 0.01f);
    ASSERT_LE(glm::length(agent.velocity()), agent.speed + 0.01f);
  }
  EXPECT_NEAR(distanceTo(agent, {0, 0, 5}), 0.9f, 0.1f);
  EXPECT_EQ(agent.velocity(), Vec3{});
  // One entry and no exit: the agent stops about 0.9 from the centre of a trigger of radius 2, so
  // it stays inside.
  EXPECT_THAT(log.contacts, testing::ElementsAre("+agent"));
}

TEST_F(Navigation, AnAgentKeepsItsDestinationThroughAStopATeleportAndASwitchOff) {
  Agent& agent = agentAt({-20, 0, -20});
  agent.setEnabled(false);
  agent.setDestination({20, 0, -20});
  // A disabled agent keeps the destination and looks for the path once it is enabled.
  EXPECT_TRUE(agent.pathPending());
  agent.setEnabled(true);
  run(1);
  agent.isStopped = true;
  run(1);
  EXPECT_EQ(agent.velocity(), Vec3{});

  agent.object().setPosition({20, 0, -10});
  step();
  // Moved while stopped, it measures from its new place: from z = -10 to -20.
  EXPECT_NEAR(agent.remainingDistance(), 10, 0.5f);
  agent.isStopped = false;
  EXPECT_TRUE(runUntil([&] { return distanceTo(agent, {20, 0, -20}) < 0.05f; }, 6));
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassEachOther) {
  Agent &west = agentAt({-5, 0, -15}), &east = agentAt({5, 0, -15});
  west.setDestination({5, 0, -15});
  east.setDestination({-5, 0, -15});
  // Starts at the gap between them, 5 + 5.
  float nearest = 10;
  EXPECT_TRUE(runUntil([&] {
    nearest = std::min(nearest, distanceTo(west, east.object().position()));
    // The sum is small only when both have arrived.
    return west.remainingDistance() + east.remainingDistance() < 0.5f;
  }));
  // Agents that walked through each other would bring this close to 0.
  EXPECT_GT(nearest, 0.4f);
}

TEST_F(Navigation, AnAgentStepsOutOfWhoeverIsPutIntoItEvenWhileItStands) {
  Agent& agent = agentAt({0, 0, -8});
  agent.object().add<physics::CapsuleCollider>(0.5f, 2.0f, math::up);
  step();
  scene::Object& horse = objectAt(agent.object().position() + Vec3(0.4f, 0, 0.3f), "horse");
  horse.add<physics::CharacterController>(0.6f, 1.6f).blocksCharacters = true;
  step();
  // The radii add up to 0.5 + 0.6 = 1.1, less a centimetre of tolerance. They start 0.5 apart, and
  // the agent has no destination that could move it away.
  EXPECT_GE(glm::length(math::flat(agent.object().position() - horse.position())), 1.09f);
  EXPECT_NEAR(agent.object().position().y, land->heightAt(agent.object().position()), 0.01f);
  EXPECT_TRUE(physics::moversInSolids(0.01f).empty());
}

TEST_F(Navigation, AnAgentSqueezedBetweenABodyAndAnotherAgentStepsClearOfTheBodyAndTheOtherMakesRoom) {
  Agent& squeezed = agentAt({0, 0, -8});
  Agent& other = agentAt({1, 0, -8});
  for (Agent* agent : {&squeezed, &other}) agent->object().add<physics::CapsuleCollider>(0.5f, 2.0f, math::up);
  step();
  // The horse needs 1.1 but is put 0.6 away, so the agent must give way by 0.5. That is towards
  // the other, which it already touches at 0.5 + 0.5 = 1, so the other has to move as well.
  scene::Object& horse = objectAt(squeezed.object().position() - Vec3(0.6f, 0, 0), "horse");
  horse.add<physics::CharacterController>(0.6f, 1.6f).blocksCharacters = true;
  step();
  EXPECT_TRUE(physics::moversInSolids(0.01f).empty());
}

TEST_F(Navigation, ALongBodyWalkedIntoFromBehindLeavesTheWalkerToMakeRoomRatherThanStepIntoAnother) {
  // A horse stands with its flank to a wolf whose muzzle is at it, and a walker without a body comes up behind the
  // wolf: stepping forward out of the walker's way would put the wolf's head into the horse.
  scene::Object& horse = objectAt({-2, 0, -8}, "horse");
  auto& horseCollider = horse.add<physics::CharacterController>(0.5f, 1.6f);
  horseCollider.blocksCharacters = true;
  horseCollider.setBody({{{0, 1.2f, -0.5f}, {0, 1.2f, 0.9f}, 0.3f}});
  // Turned to face -x, its muzzle reaches -0.75 - 0.7 - 0.25 = -1.7, just where the horse's flank
  // is: -2 + 0.3. The slightest step forward overlaps.
  Agent& wolf = agentAt({-0.75f, 0, -8});
  wolf.object().setRotation(math::euler(0, -90, 0));
  auto& wolfCollider = wolf.object().add<physics::CapsuleCollider>(0.3f, 1.2f, math::up * 0.6f);
  wolfCollider.setBody({{{0, 1.2f, -0.6f}, {0, 1.2f, 0.7f}, 0.25f}});
  Agent& walker = agentAt({3, 0, -8});
  walker.object().add<physics::CapsuleCollider>(0.5f, 2.0f, math::up);
  step();
  walker.setDestination(wolf.object().position());
  for (int frame = 0; frame < 120; ++frame) {
    step();
    ASSERT_LT(physics::meetingWithBodies(wolf.object()).depth, 0.01f) << frame;
    ASSERT_TRUE(physics::moversInSolids(0.01f).empty()) << frame;
  }
  // Without this a walker that never set out would pass.
  EXPECT_LT(distanceTo(walker, wolf.object().position()), 1);
}

}  // namespace
}  // namespace brindlemoor::navigation
