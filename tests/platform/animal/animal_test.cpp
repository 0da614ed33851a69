/*
 * Rides horses over small test grounds and checks speeds, turns, jumps, fences, followers, runners
 * and wagons by where the bodies end up. Tests lay the land first, place the animals on it, give
 * an order and then let frames run. The parameterised tests repeat at 30, 60 and 144 frames a
 * second with the same expected numbers, so movement must not depend on the length of a step.
 */
#include "platform/animal/ai.h"
#include "platform/animal/wagon.h"
#include "support/ground_test.h"

namespace brindlemoor::animal {
namespace {

class Horse : public GroundTest {
 protected:
  static Animal& horseAt(Vec3 position = {}) { return objectAt(position, "horse").add<Animal>(); }
  static Vec3 placeOf(const scene::Component& component) { return component.object().position(); }

  // Takes a step of its own, so each call moves the whole scene on by one frame. The distance
  // includes any rise or fall.
  float measuredSpeed(const Animal& horse) {
    const Vec3 before = placeOf(horse);
    step();
    return glm::distance(before, placeOf(horse)) / frameSeconds;
  }
};

class HorseAtAnyFrameRate : public Horse, public testing::WithParamInterface<int> {
 protected:
  HorseAtAnyFrameRate() { frameSeconds = 1.0f / float(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Riding, HorseAtAnyFrameRate, testing::Values(30, 60, 144));

TEST_P(HorseAtAnyFrameRate, AnswersAtOnceReachesEachSpeedAndPullsUpWhenDisabled) {
  layLand(300);
  Animal& horse = horseAt({0, 0, -140});
  horse.move({0, 0, 1});
  run(0.1f);
  EXPECT_GT(measuredSpeed(horse), 0.8f);

  const auto settledSpeed = [&] {
    run(1.5f);
    return measuredSpeed(horse);
  };
  EXPECT_NEAR(settledSpeed(), 7, 0.05f);
  horse.setCurrentSpeedIndex(1);
  EXPECT_NEAR(settledSpeed(), 4, 0.05f);
  horse.setSprint(true);
  EXPECT_NEAR(settledSpeed(), 11, 0.05f);
  horse.speedSets[0].speeds.back() = {"Sprint", 4, 0.9f};
  EXPECT_NEAR(settledSpeed(), 14.4f, 0.05f);
  horse.speedMultiplier = 0.5f;
  EXPECT_NEAR(settledSpeed(), 7.2f, 0.05f);
  horse.setEnabled(false);
  // Disabling does not stop the horse dead: one frame later it still does more than 5 of its 7.2
  // m/s, and it stands exactly still after a further 1.5 seconds.
  EXPECT_GT(measuredSpeed(horse), 5);
  EXPECT_EQ(settledSpeed(), 0);
}

TEST_P(HorseAtAnyFrameRate, TurnsThroughTheSameArc) {
  layLand(100);
  Animal& horse = horseAt();
  horse.alwaysForward = true;
  run(1);
  horse.move({0.5f, 0, 0});
  run(2);
  // 55 degrees a second at 7 metres a second is a circle of 7.3 metres.
  EXPECT_NEAR(horse.object().euler().y, 107.5f, 2);
  // On that circle x is 7.3 * (1 - cos 107.5) = 9.5, and z is 7.3 * sin 107.5 = 7.0 beyond the 4.6
  // m of the first second, in which the horse was still gathering speed.
  EXPECT_THAT(placeOf(horse), IsNear({9.5f, 0, 11.55f}, 0.3f));
}

TEST_P(HorseAtAnyFrameRate, ClearsAMetreBarFromACanterWithRoomForError) {
  layLand(100, {block({0, 0, 10}, {90, 1, 0.1f})});
  scene::Object& bar = objectAt({0, 0.95f, 10});
  bar.add<physics::BoxCollider>(Vec3(90, 0.1f, 0.1f), Vec3{}, physics::Role::Trigger);
  const TriggerLog& knocks = bar.add<TriggerLog>();
  for (float takeOff : {1.9f, 2.8f, 3.7f}) {
    SCOPED_TRACE(takeOff);
    Animal& horse = horseAt();
    horse.move({0, 0, 1});
    // The extra 3.5 * frameSeconds is half of what a 7 m/s canter covers in a step. At 30 frames a
    // second a step is 0.23 m, so the horse takes off within 0.12 m of the wanted distance, on
    // either side.
    ASSERT_TRUE(runUntil([&] { return placeOf(horse).z > 10 - takeOff - 3.5f * frameSeconds; }));
    horse.activateState(jumpStateId.ID);
    run(1);
    EXPECT_GT(placeOf(horse).z, 12);
    EXPECT_FALSE(horse.isJumping());
    EXPECT_THAT(knocks.contacts, testing::IsEmpty());
  }
}

TEST_P(HorseAtAnyFrameRate, CannotSprintThroughAFenceAndGlancesOffIt) {
  layLand(200, {block({0, 0, 20}, {190, 1.3f, 0.1f})});
  Animal &headOn = horseAt(), &aslant = horseAt();
  aslant.object().rotate({0, 45, 0});
  for (Animal* horse : {&headOn, &aslant}) {
    horse->setSprint(true);
    horse->move({0, 0, 1});
  }
  run(5);
  // Five seconds at 11 m/s would carry it far past z = 20, so the fence is what holds it, 1.3 m
  // short of the near face at 19.95.
  EXPECT_THAT(placeOf(headOn), IsNear({0, 0, 18.65f}, 0.1f));
  EXPECT_LT(placeOf(aslant).z, 19.5f);
  EXPECT_GT(measuredSpeed(aslant), 10.5f);
}

TEST_F(Horse, TheJumpProfileScalesHeightAndLength) {
  layLand(100);
  Animal& horse = horseAt();
  horse.object().add<JumpState>().activeProfile = {"Long", 2, 1.5f};
  horse.move({0, 0, 1});
  run(1);
  horse.activateState(jumpStateId.ID);
  ASSERT_TRUE(runUntil([&] { return placeOf(horse).y > 2.98f; }, 1));
  // Near the top of the jump there is hardly any vertical speed, so this is the forward speed: 7
  // m/s times the profile's 1.5.
  EXPECT_NEAR(measuredSpeed(horse), 10.5f, 0.1f);
}

TEST_F(Horse, AFollowerGoesRoundAFenceKeepsItsDistanceAndWalksRightUpToAPlace) {
  layLand(60, {block({}, {20, 3, 0.1f})});
  layNavigationMesh();
  Animal& leader = horseAt({0, 0, 6});
  AiControl& foal = horseAt({0, 0, -6}).object().add<AiControl>();
  foal.setTarget(leader.object());
  run(8);
  EXPECT_GT(placeOf(foal).z, 0);
  EXPECT_NEAR(glm::distance(placeOf(foal), placeOf(leader)), 3.3f, 0.3f);

  // Another animal is followed at about 3.3 m, but a bare object is walked right up to.
  foal.setTarget(objectAt({-15, 0, -15}));
  run(10);
  EXPECT_THAT(placeOf(foal), IsNear({-15, 0, -15}, 0.5f));
}

TEST_F(Horse, ARunnerKeepsItsPaceOverHurdlesAndNothingStopsItForGood) {
  layLand(200, {block({0, 0, 25}, {10, 1, 0.2f}), block({60, 0, 50}, {0.2f, 5, 40})});
  WaypointRunner& runner = horseAt().object().add<WaypointRunner>();
  runner.waypoints = {{0, 0, 50}, {80, 0, 50}};
  runner.speed = 9;
  run(5);
  // 9 m/s makes 45 m, less about 4.5 for gathering speed, so the hurdle at z = 25 has cost
  // nothing. The second leg then meets a wall 5 m high across x = 60, and this test lays no
  // navigation mesh to lead round it.
  EXPECT_NEAR(placeOf(runner).z, 40.5f, 0.5f);
  EXPECT_TRUE(runUntil([&] { return runner.hasArrived(); }));
}

TEST_F(Horse, AWagonTrailsInsideTheTurnRollsItsWheelsAndCanBeParked) {
  layLand(100);
  Ref<Animal> horse;
  Ref<WagonController> wagon;
  scene::assemble([&] {
    scene::Object& team = scene::create("team");
    horse = team.addChild("horses").add<PullingHorses>().object().addChild("horse").add<Animal>();
    wagon = team.addChild("wagon").add<WagonController>();
    wagon->object().add<physics::BoxCollider>(Vec3(2, 2, 8));
    wagon->wheels = {wagon->object().addChild("wheel")};
  });
  step();
  horse->move({0, 0, 1});
  run(2);
  const float travelled = placeOf(*horse).z;
  EXPECT_NEAR(travelled, 11.3f, 0.2f);
  EXPECT_THAT(placeOf(*wagon), IsNear({0, 0, travelled - wagon->shaftLength}));
  // A wheel of 0.5 m radius turns by distance over radius: 11.3 m gives 22.6 radians, about 3.6
  // turns. The angle between two rotations ignores the whole turns.
  EXPECT_LT(math::angleBetween(wagon->wheels[0]->localRotation(), math::euler(math::degrees(travelled / 0.5f), 0, 0)),
            2);

  horse->move({1, 0, 1});
  run(3);
  EXPECT_NEAR(glm::distance(placeOf(*wagon), placeOf(*horse)), wagon->shaftLength, 0.01f);
  EXPECT_NEAR(math::deltaAngle(wagon->object().euler().y, horse->object().euler().y), 26, 4);

  wagon->setEnabled(false);
  const Vec3 parked = placeOf(*wagon);
  run(1);
  EXPECT_EQ(placeOf(*wagon), parked);
}

TEST_F(Horse, AWagonSwingsWideOfAFenceOnATightCorner) {
  // The fence stands from x = 1.15 to 1.35 and ends at z = 0. A wagon 1.8 m wide that follows a
  // horse along x = 0 has 0.25 m to spare beside it.
  layLand(100, {block({1.25f, 0, -10}, {0.2f, 1.4f, 20})});
  Ref<Animal> horse;
  Ref<WagonController> wagon;
  scene::assemble([&] {
    scene::Object& team = scene::create("team");
    horse = team.addChild("horses").add<PullingHorses>().object().addChild("horse").add<Animal>();
    horse->object().setPosition({0, 0, -6});
    wagon = team.addChild("wagon").add<WagonController>();
    wagon->object().add<physics::BoxCollider>(Vec3(1.8f, 1.1f, 2.6f), Vec3(0, 0.9f, 0.1f));
  });
  step();
  horse->setCurrentSpeedIndex(0);
  horse->move({0, 0, 1});
  ASSERT_TRUE(runUntil([&] { return placeOf(*horse).z > 0.3f; }, 10));
  // Round the fence's end, as sharply as the horse turns.
  horse->move({1, 0, 1});
  for (int frame = 0; frame < 150; ++frame) {
    step();
    // Looked at after every step, because a corner cut for a moment would no longer show at the
    // end. Overlaps up to 0.03 m are let through.
    ASSERT_TRUE(physics::moversInSolids(0.03f).empty()) << frame;
  }
  EXPECT_GT(placeOf(*wagon).x, 1.25f);
  EXPECT_NEAR(glm::distance(placeOf(*wagon), placeOf(*horse)), wagon->shaftLength, 0.05f);
}

}  // namespace
}  // namespace brindlemoor::animal
