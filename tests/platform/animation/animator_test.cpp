/*
 * Drives an animator on a three-bone leg and checks its states, fades, footfalls, foot goals and
 * sockets, then the clip player and the simple prop animators built beside it. The leg's clips,
 * transitions and stride are defined once in the fixture, and the numbers expected in the tests
 * follow from them. Motion is not told to the animator: tests move the object and step, and foot
 * goals are set from the callback that a listener component receives.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/props.h"
#include "platform/animation/socket.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor::animation {
namespace {

/// A leg that hangs from a hip 2 m up; "Raise" lifts the hip by a metre.
class Animation : public GameTest {
 protected:
  Animator& addLeg() {
    Controller leg;
    const int hip = leg.skeleton.add("hip", -1, {0, 2, 0});
    const int knee = leg.skeleton.add("knee", hip, {0, 1, 0});
    // Rest positions are in the model's space, not relative to the parent: the knee is 1 m below
    // the hip and the foot 1 m below the knee. All four limbs share this one chain.
    leg.skeleton.limbs.assign(4, {hip, knee, leg.skeleton.add("foot", knee, {0, 0, 0})});
    const auto raise = [this](const Moment&, Posture& posture) {
      // Counts how often the pose is really worked out, which a test uses to show that undrawn
      // legs cost none.
      ++posesMade;
      posture[0].offset.y = 1;
    };
    leg.clips = {{"Stand"},
                 {"Raise", 1, End::Loop, raise},
                 {"Kick", 0.5f, End::Return},
                 {.name = "Eat", .seconds = 4, .end = End::Return, .givesWayAbove = 1}};
    leg.parameters = {"raised", "airborne"};
    leg.transitions = {{"Stand", "Raise", "raised", true}, {"Raise", "Stand", "raised", false}};
    leg.cadence = [](const Motion& motion) { return motion.speed / 2; };
    // Foot 0 lands a quarter into the stride and foot 1 at three quarters; -1 stands for no
    // landing. With the cadence above, a stride is 2 m long at any speed.
    leg.landings = [](const Motion&) { return Vec4(0.25f, 0.75f, -1, -1); };
    return scene::create("leg").add<Animator>(std::make_shared<Controller>(leg));
  }

  void walk(scene::Object& object, float speed, float seconds) {
    for (int frame = 0; frame < math::roundToEven(seconds / frameSeconds); ++frame) {
      object.setPosition(object.position() + object.forward() * speed * frameSeconds);
      step();
    }
  }

  int posesMade = 0;
};

struct Listener : scene::Component {
  void onAnimatorIk() override { pin(); }
  std::function<void()> pin = [] {};
};

TEST_F(Animation, BoolsCrossFadeBetweenStatesAndOneShotsReturn) {
  Animator& leg = addLeg();
  step();
  leg.setBool("raised", true);
  run(0.1f);
  EXPECT_EQ(leg.currentState(), "Raise");
  // Raise lifts the hip from 2 m to 3 m. After 0.1 seconds the fade is about halfway, though the
  // current state is already Raise.
  EXPECT_NEAR(leg.bonePose("hip").position.y, 2.5f, 0.15f);

  leg.speed = 2;
  leg.play("Kick");
  // At double speed the half-second kick takes 0.25 seconds, so it is still on after 0.2 and over
  // after 0.3.
  run(0.2f);
  EXPECT_EQ(leg.currentState(), "Kick");
  run(0.1f);
  EXPECT_EQ(leg.currentState(), "Raise");
}

TEST_F(Animation, TakesCallsWhileInactiveAndStandsStillUntilThen) {
  Animator& leg = addLeg();
  leg.object().setActive(false);
  leg.play("Kick");
  run(1);
  leg.object().setActive(true);
  run(0.4f);
  EXPECT_EQ(leg.currentState(), "Kick");
}

TEST_F(Animation, UnknownNamesWarnAndChangeNothing) {
  Animator& leg = addLeg();
  leg.play("Fly");
  leg.setBool("wings", true);
  EXPECT_EQ(leg.currentState(), "Stand");
  EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("Fly"), testing::HasSubstr("wings")));
}

TEST_F(Animation, AnActionGivesWayToWalkingButNotToHaltingOrATeleport) {
  Animator& leg = addLeg();
  walk(leg.object(), 3, 1);
  leg.play("Eat");
  // 2 m/s is above the 1 at which Eat gives way, but the leg was already moving at 3 when Eat
  // began, so this counts as slowing to a halt.
  walk(leg.object(), 2, 0.3f);
  run(1);
  leg.object().setPosition({50, 0, 0});
  run(0.2f);
  EXPECT_EQ(leg.currentState(), "Eat");
  walk(leg.object(), 3, 0.2f);
  // Only 1.7 of Eat's 4 seconds have passed, so it was the walking that ended it.
  EXPECT_EQ(leg.currentState(), "Stand");
}

TEST_F(Animation, FeetFallOnceAStrideAndNeverInTheAir) {
  Animator& leg = addLeg();
  std::vector<int> feet;
  leg.footfall.add(leg.object().add<Listener>(), [&](int foot) { feet.push_back(foot); });
  walk(leg.object(), 2, 2);
  leg.setBool("airborne", true);
  walk(leg.object(), 2, 2);
  // 4 m on the ground are two strides with two landings each, and the 4 m in the air add none.
  EXPECT_THAT(feet, testing::ElementsAre(0, 1, 0, 1));
}

TEST_F(Animation, AFootReachesItsGoalWithTheKneeTowardsItsHint) {
  Animator& leg = addLeg();
  leg.object().setPose({{10, 0, 0}, math::euler(0, 90, 0)});
  IkGoal goal{{10, 0.8f, 0}, math::euler(30, 0, 0), 1, 1};
  leg.object().add<Listener>().pin = [&] {
    leg.setIkGoal(Limb::LeftFoot, goal);
    leg.setIkHint(Limb::LeftFoot, {10, 1.4f, 5}, 1);
  };
  step();
  EXPECT_THAT(leg.bonePose("foot").position, IsNear(goal.position));
  EXPECT_LT(math::angleBetween(leg.bonePose("foot").rotation, goal.rotation), 0.1f);
  // The hip is 1.2 m above the goal and both bones are 1 m long, so the knee is halfway up at y =
  // 1.4 and sticks out by sqrt(1 - 0.36) = 0.8 towards the hint.
  EXPECT_THAT(leg.bonePose("knee").position, IsNear({10, 1.4f, 0.8f}));

  // The callback holds goal by reference, so the next step uses this place, 5 m from the hip for a
  // leg of 2 m.
  goal.position = {15, 2, 0};
  step();
  EXPECT_THAT(leg.bonePose("foot").position, IsNear({12, 2, 0})) << "as near as it gets";
}

TEST_F(Animation, NothingIsPosedUntilItIsDrawnAndThenSocketsFollow) {
  Animator& leg = addLeg();
  scene::Object& boot = leg.object().addChild("boot", {0, 0, 0.2f});
  boot.add<Socket>("foot");
  leg.setBool("raised", true);
  run(1);
  EXPECT_EQ(posesMade, 0);

  // Asking for the skin matrices makes the pose. A point at the knee, 1 m up at rest, rises with
  // the hip to 2 m.
  EXPECT_THAT(Vec3(leg.skinMatrices()[1] * Vec4(0, 1, 0, 1)), IsNear({0, 2, 0}));
  step();
  EXPECT_THAT(boot.position(), IsNear({0, 1, 0.2f}));
}

TEST_F(Animation, AClipOnAHigherLayerPlaysToItsEndAtItsOwnSpeed) {
  ClipPlayer& player = addLeg().object().add<ClipPlayer>();
  player.play("Kick");
  player.setLayer("Kick", 2);
  player.setSpeed("Kick", 0.5f);
  int frames = 0;
  for (; frames < 100 && !player.isPlaying("Eat"); ++frames) {
    player.crossFade("Eat");
    step();
  }
  // At half speed Kick lasts one second, or 60 frames, and holds off Eat on the lower layer
  // although Eat is asked for in each of them.
  EXPECT_NEAR(frames, 61, 1);
}

TEST_F(Animation, PropsWaitToBeEnabledAndTheInterfaceMovesThroughAPause) {
  float gate = -1, map = -1;
  Animator& opening = addOneShot(scene::create("gate"), 1, [&](scene::Object&, float amount) { gate = amount; });
  Animator& sliding =
      addToggle(scene::create("map"), "mapshow", true, 0.3f, [&](scene::Object&, float amount) { map = amount; });
  step();
  EXPECT_EQ(gate, -1);
  EXPECT_EQ(map, 1);

  opening.setEnabled(true);
  run(0.5f);
  time::setScale(0);
  sliding.setBool("mapshow", false);
  run(0.5f);
  // The gate keeps the half it had reached before the pause, while the map finishes its 0.3 second
  // slide at time scale 0.
  EXPECT_NEAR(gate, 0.5f, 0.02f);
  EXPECT_EQ(map, 0);
}

}  // namespace
}  // namespace brindlemoor::animation
