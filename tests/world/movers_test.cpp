/*
 * Sets up walkers, guides and small scripted objects by hand on a small piece of land, then
 * watches where they go and what they switch on or off. Links between objects, such as waypoints
 * and next checkpoints, are made in the tests themselves. Expected times are checked from both
 * sides, so a delay that grows or shrinks by a few tenths fails.
 */
#include "art/cast/animals.h"
#include "art/cast/critters.h"
#include "art/cast/people.h"
#include "flow/names.h"
#include "presentation/footprints.h"
#include "scenes/tasks/guides.h"
#include "support/ground_test.h"
#include "world/movers/guide.h"
#include "world/movers/scripted_movers.h"
#include "world/tasks/eating.h"
#include "world/tasks/guide_checkpoint.h"

namespace brindlemoor {
namespace {

// GoogleTest builds the fixture anew for each test, so land, navigation mesh and spots are not
// shared between tests.
class Movers : public GroundTest {
 protected:
  Movers() {
    layLand(80);
    layNavigationMesh();
  }

  static scene::Object& spot(Vec3 position) {
    scene::Object& object = scene::create("spot");
    object.setPosition(position);
    return object;
  }
};

TEST_F(Movers, APatrolVisitsItsPointsInOrderAndStartsOver) {
  const scene::Objects points{spot({6, 0, 0}), spot({6, 0, 6}), spot({0, 0, 6})};
  const Patrol& patrol = make<Patrol>([&](Patrol& made) {
    made.object().add<navigation::Agent>();
    made.points = points;
  });
  // The last 0 proves the wrap. That leg is the diagonal from (0, 6) back to (6, 0), about 8.5
  // long where the others between points are 6, and it has to fit into the same 4 s.
  for (const int index : {0, 1, 2, 0}) {
    EXPECT_TRUE(
        runUntil([&] { return glm::distance(patrol.object().position(), points[index]->position()) < 0.6f; }, 4))
        << index;
  }
}

TEST_F(Movers, AHenCalmsDownEightSecondsAfterHerFirstFright) {
  scene::Object& hen = make<Run_Chicken>([](Run_Chicken& made) {
                         art::dressChicken(made.object());
                         made.object().add<navigation::Agent>().speed = 1;
                       }).object();
  const auto speedAfter = [&](const char* tag, float seconds) {
    // The contact is delivered by hand from a new tagged object, so nothing has to walk up to the
    // hen.
    hen.deliverTrigger(scene::Contact::Enter, spot({}).setTag(tag));
    run(seconds);
    return hen.get<navigation::Agent>()->speed;
  };
  step();
  EXPECT_EQ(speedAfter(tags::family, 1), 1);
  EXPECT_EQ(speedAfter(tags::farmer, 5), 4);
  // The second fright comes 5 s after the first, and this check at 7.9 s. At 8.1 s she has calmed
  // down, so the second fright did not start the time again. She settles at speed 2, not at the 1
  // she began with.
  EXPECT_EQ(speedAfter(tags::animal, 2.9f), 4);
  EXPECT_EQ(speedAfter(tags::family, 0.2f), 2);
}

TEST_F(Movers, GuideCheckpointsSendTheGuideOnAtOnceOrAfterItsActionButNeverPastTheEnd) {
  scene::Object &mare = spot({}), &gift = spot({});
  gift.setActive(false);
  std::vector<Ref<AI_bot_checkpoint>> stops;
  scene::assemble([&] {
    art::dressAnimal(mare, art::Species::Mare);
    scenes::guideOn(mare).setEnabled(true);
    for (const float z : {6.0f, 12.0f, 18.0f}) {
      scene::Object& stop = spot({0, 0, z});
      scenes::LevelBuilder::addZone(stop, 2);
      // Just the first stop starts out active, because the list is still empty when it is made.
      // The later ones are reached through Nextchkpoint of the stop before.
      stop.setActive(stops.empty());
      if (!stops.empty()) stops.back()->Nextchkpoint = stop;
      stops.emplace_back(stop.add<AI_bot_checkpoint>());
      scenes::guideOn(mare).waypoints.emplace_back(stop);
    }
    // The second stop has an action to play and a gift to show; the first has neither, and so
    // sends the guide on at once.
    stops[1]->ActionAnim = art::animalStates::headShake;
    stops[1]->enable_objects = true;
    stops[1]->On_objects = {gift};
    stops[2]->runon_checkpoint = true;
  });
  const Patrolling_AI_Bot& guide = scenes::guideOn(mare);

  ASSERT_TRUE(runUntil([&] { return bool(stops[0]->bot); }));
  EXPECT_EQ(guide.wp_no, 1);
  ASSERT_TRUE(runUntil([&] { return bool(stops[1]->bot); }));
  EXPECT_FALSE(gift.activeSelf());
  // The gift is out by 1.9 s while the guide still waits, and the guide is sent on by 2.1 s.
  run(1.9f);
  EXPECT_TRUE(gift.activeSelf());
  EXPECT_EQ(guide.wp_no, 1);
  run(0.2f);
  EXPECT_EQ(guide.wp_no, 2);
  run(8);
  EXPECT_TRUE(guide.run);
  // Three waypoints make 2 the last index, and reaching the last stop must not raise it to 3.
  EXPECT_EQ(guide.wp_no, 2);
  EXPECT_THAT(mare.position(), IsNear({0, 0, 18}, 0.5f));
}

TEST_F(Movers, AGuideCheckpointCanStopAndTurnTheGuideAndHaveItsLoadPutDown) {
  scene::Object &mare = spot({}), &stop = spot({0, 0, 4}), &porter = spot({}), &friendOfHis = spot({});
  scene::assemble([&] {
    art::dressAnimal(mare, art::Species::Mare);
    art::dressPerson(porter, art::Person::Farmer);
    art::dressPerson(friendOfHis, art::Person::Neighbour);
    scenes::guideOn(mare).setEnabled(true);
    // The second waypoint, at z 20, gives the mare somewhere to go, so that staying at the first
    // one proves the stop.
    scenes::guideOn(mare).waypoints = {stop, spot({0, 0, 20})};
    scenes::LevelBuilder::addZone(stop, 0.5f);
    auto& point = stop.add<AI_bot_checkpoint>();
    point.forcestop = point.rotation_ = point.othermode = point.nothold = true;
    point.rot_obj = spot({});
    point.rot_obj->setRotation(math::euler(0, 90, 0));
    point.thismodel = porter;
    point.modelanim = friendOfHis;
    point.Animation_ = art::personStates::wave;
  });
  // Set by hand beforehand, so that the check below can see the checkpoint clear it.
  porter.get<animation::Animator>()->setBool("holdwalk", true);

  ASSERT_TRUE(runUntil([&] { return timesLogged("check") == 1; }));
  EXPECT_NEAR(mare.euler().y, 90, 10);
  EXPECT_FALSE(porter.get<animation::Animator>()->getBool("holdwalk"));
  for (const scene::Object* person : {&porter, &friendOfHis}) {
    EXPECT_EQ(person->get<animation::Animator>()->currentState(), art::personStates::wave);
  }
  run(6);
  // Six seconds later she is still within 1 of the stop and not walking.
  EXPECT_THAT(mare.position(), IsNear(stop.position(), 1));
  EXPECT_FALSE(mare.get<animation::Animator>()->getBool("walk"));
}

TEST_F(Movers, FootprintsLeadToTheDestinationAndThereIsAlwaysOne) {
  struct Case {
    float length;
    int fewest, most;
  };
  // With a stopping distance of 1, a path of 0.5 is over before it begins and must still leave one
  // print. The path of 16 has about 15 to walk and leaves 8 to 12 prints.
  for (const auto& [length, fewest, most] : {Case{0.5f, 1, 1}, {16, 8, 12}}) {
    SCOPED_TRACE(length);
    const auto& trail = make<FootPrint_Instan>([&, length = length](FootPrint_Instan& made) {
      made.FootPrint = {"print", [](scene::Object&) {}};
      made.heightAdjustment = 0.1f;
      made.changep = true;
      // The walker is created at the origin, but the trail has to lie along x 10, so it must have
      // been moved here first.
      made.newposition = spot({10, 0, 0});
      made.NavObj = spot({});
      made.NavObj->add<navigation::Agent>().setEnabled(false);
      auto& walk = made.NavObj->add<NavMeshMove>();
      walk.Destination = spot({10, 0, length});
      walk.speed = 4;
      walk.StoppingDistance = 1;
      walk.setEnabled(false);
    });
    // The trail lets go of its walker when it is done, which is the sign to count the prints.
    ASSERT_TRUE(runUntil([&] { return !trail.NavObj; }));
    EXPECT_THAT(trail.object().childCount(), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
    EXPECT_THAT(trail.clone->position(), IsNear({10, 0.1f, length}, 2.7f));
  }
}

TEST_F(Movers, ALockedAxisStaysAtZero) {
  scene::Object& object = make<LockAxis>([](LockAxis& lock) { lock.LockZ = true; }).object();
  object.setPosition({1, 2, 3});
  step();
  // LockZ is the one flag set here, yet x goes to 0 as well; y keeps its 2.
  EXPECT_THAT(object.position(), IsNear({0, 2, 0}));
}

TEST_F(Movers, ATimedMealEndsWithTheFoodGone) {
  scene::Object& food = spot({});
  make<eatend>([&](eatend& meal) {
    art::dressAnimal(meal.object(), art::Species::Goat);
    meal.model = meal.object();
    meal.Animation_name = art::animalStates::eat;
    meal.time_ = 1;
    meal.eatobject = food;
  });
  // With time_ at 1 the food is still there after 1.9 s and gone by 2.2 s, about a second later
  // than time_ alone would give.
  run(1.9f);
  EXPECT_TRUE(food.activeSelf());
  run(0.3f);
  EXPECT_FALSE(food.activeSelf());
}

}  // namespace
}  // namespace brindlemoor
