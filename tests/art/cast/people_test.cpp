/*
 * Dresses scene objects as people, animals and a rider, steps the game, and reads bones and states
 * back through the Animator. The movement helper shifts the object by one frame's distance before
 * each step and hands the animator no speed, so gait has to follow from the object's own motion.
 * The riding test measures joints in the horse's space, which keeps its fixed targets valid while
 * the horse moves.
 */
#include "art/cast/people.h"

#include "art/cast/animals.h"
#include "art/cast/critters.h"
#include "art/cast/people_rig.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "scenes/gameplay/riders.h"
#include "support/game_test.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor::art {
namespace {

using animation::Animator;

class People : public GameTest {
 protected:
  void travel(scene::Object& object, Vec3 velocity, int frames = 1) {
    for (; frames > 0; --frames) {
      object.setPosition(object.position() + velocity * frameSeconds);
      step();
    }
  }
};

// Negative speed covers walking backwards. Measuring starts after 120 frames at the same speed, so
// the start from rest is left out.
TEST_F(People, APlantedBootDoesNotSlide) {
  for (const float speed : {1.0f, 2.5f, -2.0f, 6.0f}) {
    SCOPED_TRACE(speed);
    Animator& farmer = dressPerson(scene::create("farmer"), Person::Farmer);
    travel(farmer.object(), {0, 0, speed}, 120);
    int planted = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = farmer.bonePose("left foot").position;
      travel(farmer.object(), {0, 0, speed});
      const Vec3 after = farmer.bonePose("left foot").position;
      // A frame counts as planted only if the ankle is low both before and after it; frames in
      // which the foot lifts or lands are skipped.
      if (std::max(before.y, after.y) > ankleHeight + 0.001f) continue;
      ++planted;
      // At speed 6 the body covers 6 * frameSeconds in a frame, and the planted foot may move less
      // than a tenth of that.
      EXPECT_LT(glm::distance(before, after), 0.1f * std::abs(speed) * frameSeconds);
    }
    // Without this, a foot that never came down would pass with nothing measured.
    EXPECT_GT(planted, 5);
  }
}

TEST_F(People, WorkLastsWhileItsBoolIsSetAndGoesOnAfterAnotherAction) {
  Animator& farmer = dressPerson(scene::create("farmer"), Person::Farmer);
  for (const char* work : {"holdwalk", "hammer", "axe", "Clean"}) {
    farmer.setBool(work, true);
    run(5);
    EXPECT_EQ(farmer.currentState(), work);
    farmer.play("PickRightHand");
    run(1);
    EXPECT_EQ(farmer.currentState(), "PickRightHand");
    // The bool is still set, so the work state has to come back without being asked for again.
    run(1);
    EXPECT_EQ(farmer.currentState(), work);
    farmer.setBool(work, false);
    step();
    EXPECT_EQ(farmer.currentState(), personStates::move);
  }
}

TEST_F(People, HaveEveryStateAndBoolThatTheGamePlays) {
  Animator& farmer = dressPerson(scene::create("farmer"), Person::Farmer);
  Animator& hen = dressChicken(scene::create("hen"));
  Animator& scorpion = dressScorpion(scene::create("scorpion"));
  for (const char* state : {"Jump", "IdlePickGround", "hamer_end", "wave"})
    EXPECT_TRUE(farmer.hasState(state)) << state;
  EXPECT_TRUE(scorpion.hasState("Scorpion_die"));
  for (const Animator* animator : {&farmer, &hen, &scorpion}) {
    for (const char* name : {"walk", "run", "idle"}) EXPECT_TRUE(animator->hasParameter(name)) << name;
  }
}

TEST_F(People, ARiderReachesReinsAndStirrupsAtAnySpeedAndWavesFromTheSaddle) {
  scene::Object& horse = scene::create("horse");
  dressHorse(horse, Species::Stallion, {}, Tack::Reins);
  scene::Object& rider = scenes::addRider(horse, Person::Rider);
  const auto joint = [&](const char* name) { return horse.toLocal(rider.get<Animator>()->bonePose(name).position); };
  for (const float speed : {0.0f, 14.0f}) {
    travel(horse, {0, 0, speed}, 90);
    EXPECT_LT(glm::distance(joint("right hand"), saddlery::rein), 0.08f) << speed;
    // The bone sits at the ankle, so its height above the sole is taken off before comparing with
    // the stirrup.
    EXPECT_NEAR(joint("right foot").y - ankleHeight, saddlery::stirrup.y, 0.01f) << speed;
  }
  rider.get<RiderIKAdjust>()->DisableHandIK();
  rider.get<Animator>()->play("wave");
  run(4);
  EXPECT_GT(joint("right hand").y, joint("head").y);
  EXPECT_NEAR(joint("hips").y, saddlery::seat.y, 0.15f);
}

TEST_F(People, StayWithinTheirTriangles) {
  for (const Person person : {Person::Farmer, Person::Neighbour, Person::Rider}) {
    // A new builder for each person keeps the triangle counts from adding up.
    SkinBuilder mesh;
    human::drawBody(mesh, person);
    EXPECT_LE(mesh.build().triangleCount(), 1500);
  }
}

}  // namespace
}  // namespace brindlemoor::art
