/*
 * Steps the animated animals through real frames and measures where their bones end up in the
 * world. The fixture dresses an object as a species and moves it by hand, and posed() carries a
 * point of the resting model through a bone's skin matrix and the object's transform. On this rest
 * the tests of planted hooves, footfalls, slopes and eating, while others look at the animation
 * states, the coats and the triangle counts.
 */
#include "art/cast/animals.h"

#include "art/cast/anatomy.h"
#include "art/cast/prepared_skin.h"
#include "art/cast/wardrobe.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor::art {
namespace {

constexpr std::array allSpecies{Species::Stallion, Species::Mare, Species::Foal, Species::Goat,
                                Species::Sheep,    Species::Wolf, Species::Bear};

class Animals : public GameTest {
 protected:
  void dress(Species species) {
    anatomy = anatomyOf(species);
    animator = dressAnimal(scene::create("animal"), species);
  }

  // Turns and moves the object before each step and tells the animator no speed. A negative speed
  // walks it backwards.
  void travel(float speed, float turnRate = 0, int frames = 1) {
    for (scene::Object& object = animator->object(); frames > 0; --frames) {
      object.rotate({0, turnRate * frameSeconds, 0});
      object.setPosition(object.position() + object.forward() * speed * frameSeconds);
      step();
    }
  }

  /// Where a point of the model at rest is in the world, moved by one bone.
  Vec3 posed(int joint, Vec3 rest) {
    // The skin matrix takes the point from the resting to the posed model, and toWorld() from
    // there to the world. The 1 lets the matrix move the point as well as turn it.
    return animator->object().toWorld(animator->skinMatrices()[joint] * Vec4(rest, 1));
  }
  Vec3 toe(int foot) { return posed(bone::leg(foot, 3), anatomy.toe(foot)); }

  Anatomy anatomy;
  Ref<animation::Animator> animator;
};

TEST_F(Animals, APlantedHoofDoesNotSlide) {
  struct Case {
    Species species;
    float speed, turnRate;
  };
  // At 240 frames a second, 480 frames are two seconds to settle and two more to measure. At 13
  // m/s the body moves 54 mm a frame, so a hoof carried along for a single frame already breaks
  // the 20 mm limit.
  frameSeconds = 1 / 240.0f;
  for (const auto [species, speed, turnRate] : {Case{Species::Stallion, 1.7f, 0},
                                                {Species::Stallion, -1, 0},
                                                {Species::Stallion, 4, 60},
                                                {Species::Stallion, 7, 0},
                                                {Species::Stallion, 13, -40},
                                                {Species::Foal, 6, 0},
                                                {Species::Goat, 2, 0},
                                                {Species::Wolf, 6, 0},
                                                {Species::Bear, 3, 0}}) {
    SCOPED_TRACE(fmt::format("species {} at {} m/s", int(species), speed));
    dress(species);
    travel(speed, turnRate, 480);
    std::array<std::optional<Vec3>, 4> landedAt;
    std::array<int, 4> framesPlanted{};
    float slide = 0;
    for (int frame = 0; frame < 480; ++frame) {
      travel(speed, turnRate);
      for (int foot = 0; foot < 4; ++foot) {
        const Vec3 now = toe(foot);
        ASSERT_GT(now.y, -0.01f);
        // A hoof lower than 1 mm counts as planted. The place where it landed is kept until it
        // lifts, so a slow drift adds up in `slide` instead of passing as many tiny moves. In the
        // air the hoof is compared with itself, which adds nothing.
        landedAt[foot] = now.y < 0.001f ? std::optional(landedAt[foot].value_or(now)) : std::nullopt;
        framesPlanted[foot] += landedAt[foot].has_value();
        slide = std::max(slide, glm::distance(now, landedAt[foot].value_or(now)));
      }
    }
    EXPECT_LT(slide, 0.02f);
    // A hoof that hardly touched the ground would pass the slide test, so each one has to be
    // planted in more than 70 of the 480 frames.
    EXPECT_THAT(framesPlanted, testing::Each(testing::Gt(70)));
  }
}

TEST_F(Animals, HoovesFallInTheOrderOfTheGait) {
  const std::vector<std::pair<float, std::vector<int>>> gaits{{1.7f, {LeftHind, LeftFore, RightHind, RightFore}},
                                                              {12, {LeftHind, RightHind, LeftFore, RightFore}}};
  for (const auto& [speed, order] : gaits) {
    dress(Species::Stallion);
    travel(speed, 0, 120);
    std::vector<int> feet;
    animator->footfall.add(*animator, [&](int foot) {
      EXPECT_LT(toe(foot).y, 0.01f);
      // Recording starts at the first left hind and stops after four hooves, so it does not matter
      // where in the stride the listening began.
      if (feet.size() < 4 && (foot == LeftHind || !feet.empty())) feet.push_back(foot);
    });
    travel(speed, 0, 150);
    // The listener refers to `feet`, which ends with this round of the loop, so it must go before
    // then.
    animator->footfall.clear();
    EXPECT_EQ(feet, order);
  }
}

TEST_F(Animals, OnASlopeEveryHoofStandsOnTheGround) {
  physics::Heightfield hill = physics::Heightfield::level(20);
  // i / columns is the row of a corner, so the height depends on z alone: the ground is 0.3 m high
  // at z = 1. Turned by 30 degrees, the horse has its left and right hooves at different heights
  // too.
  for (int i = 0; i < int(hill.heights.size()); ++i) hill.heights[i] = 0.3f * hill.corner(0, i / hill.columns).z;
  scene::create("hill").add<physics::TerrainCollider>(std::make_shared<physics::Heightfield>(hill));
  dress(Species::Stallion);
  animator->object().setRotation(math::euler(0, 30, 0));
  step(2);
  for (int foot = 0; foot < 4; ++foot) EXPECT_NEAR(toe(foot).y, 0.3f * toe(foot).z, 0.01f);
}

TEST_F(Animals, EatingBringsTheMouthToTheGround) {
  for (const Species species : allSpecies) {
    dress(species);
    animator->play(animalStates::eat);
    run(2);
    // The mouth may be anywhere from the ground to 16 cm above it.
    EXPECT_NEAR(posed(bone::head, placed(anatomy.head.back().top)).y, 0.08f, 0.08f) << "species " << int(species);
  }
}

TEST_F(Animals, AJumpTakesOverFromAnActionAndEndsInTheGaitButTheFallenStayDown) {
  dress(Species::Stallion);
  animator->play(animalStates::flinch);
  animator->setBool("airborne", true);
  travel(7, 0, 60);
  EXPECT_EQ(animator->currentState(), animalStates::jump);
  animator->setBool("airborne", false);
  // One frame after landing the gait must already be back.
  travel(7);
  EXPECT_EQ(animator->currentState(), animalStates::move);

  animator->play(animalStates::fallen);
  animator->setBool("airborne", true);
  travel(2, 0, 200);
  // The head's height shows that the animal still lies down, although it has been marked airborne
  // for 200 frames.
  EXPECT_LT(animator->bonePose(animalBones::head).position.y, 0.5f);
}

TEST_F(Animals, OnlyThePlayersHorsesWearWhatTheStorePutsOn) {
  Wardrobe& wardrobe = scene::service<Wardrobe>();
  // Changes the texture of the shared coat material, as a purchase would show it. The player's
  // foal must have that texture, while a plain mare must not even use the same material.
  wardrobe.coat->texture = wardrobe.coats.at(8).texture;
  const auto coatOf = [](animation::Animator& horse) { return horse.get<render::Renderer>()->sharedMaterial(); };
  EXPECT_EQ(coatOf(dressPlayerHorse(scene::create("foal"), Species::Foal))->texture, wardrobe.coats[8].texture);
  EXPECT_NE(coatOf(dressAnimal(scene::create("mare"), Species::Mare)), wardrobe.coat);
}

TEST_F(Animals, EightRacersStayWithinTheirShareOfTheTriangles) {
  scene::Object& racer = scene::create("racer");
  dressHorse(racer, Species::Stallion, racerLook(0), Tack::Reins);
  const auto& renderer = preparedSkin(racer);
  const int near = renderer.mesh->triangleCount(), middle = renderer.details.front().mesh->triangleCount();
  const int shadow = renderer.details.back().mesh->triangleCount();
  // The eight are counted as two racers close by in full detail and six at the first reduced
  // level, with all eight shadows drawn from the last level.
  EXPECT_LT(2 * near + 6 * middle + 8 * shadow, 35'000) << near << ", " << middle << " and " << shadow;
}

}  // namespace
}  // namespace brindlemoor::art
