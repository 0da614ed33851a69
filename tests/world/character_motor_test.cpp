/*
 * Drives the character motor through its inputs on real colliders, and checks how far the body
 * gets and which messages it sends. Tests start from standing, which lays level land if there is
 * none, lets the body settle and only then adds the Listener. A test that needs other ground must
 * therefore lay it first.
 */
#include "world/player/character_motor.h"

#include "support/ground_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;

struct Listener : scene::Component {
  bool onMessage(std::string_view message) override {
    heard.emplace_back(message);
    return true;
  }
  std::vector<std::string> heard;
};

class CharacterMotor : public GroundTest {
 protected:
  /// Has settled on whatever is below.
  CharacterMotorC& standing(Vec3 place = {}) {
    if (!land) layLand(200);
    scene::Object& body = objectAt(place);
    body.add<physics::CharacterController>();
    auto& motor = body.add<CharacterMotorC>();
    run(0.5f);
    // Added late, so that a landing in the first half second is not heard and the lists hold only
    // what the test causes. A body dropped from 6 is still falling by now, and its landing is
    // heard.
    body.add<Listener>();
    return motor;
  }

  // Follows the body for 4 seconds and returns its greatest height above zero, not above its
  // start, so it suits level ground. Holding for 0.03 seconds presses the button for two frames.
  float heightOfJump(CharacterMotorC& motor, float heldFor) {
    float highest = 0;
    for (float elapsed = 0; elapsed < 4; elapsed += frameSeconds) {
      motor.inputJump = elapsed < heldFor;
      step();
      highest = std::max(highest, motor.object().position().y);
    }
    return highest;
  }
};

TEST_F(CharacterMotor, WalksAtTheTopSpeedOfItsDirectionWhileItHasControl) {
  struct Case {
    float yaw;
    bool canControl;
    float speed;
  };
  // Only straight back is held to 3; sideways and diagonal walking reach the full 6. The last case
  // asks for a direction without having control and must stay put.
  for (const auto [yaw, canControl, speed] : {Case{45, true, 6}, {180, true, 3}, {90, true, 6}, {0, false, 0}}) {
    SCOPED_TRACE(yaw);
    CharacterMotorC& motor = standing();
    motor.movement.maxBackwardsSpeed = 3;
    motor.SetControllable(canControl);
    motor.inputMoveDirection = math::heading(yaw);
    // The first second lets the body get up to speed, so the distance covered in the next one
    // equals its speed.
    run(1);
    const Vec3 before = motor.object().position();
    run(1);
    EXPECT_THAT(motor.object().position() - before, IsNear(math::heading(yaw) * speed, 0.15f));
  }
}

TEST_F(CharacterMotor, JumpsHigherWhileTheButtonIsHeldAndReportsIt) {
  CharacterMotorC& motor = standing();
  EXPECT_NEAR(heightOfJump(motor, 0.03f), 1, 0.2f);
  // Checked between the jumps, since the second adds two more messages.
  EXPECT_THAT(motor.get<Listener>()->heard, ElementsAre("OnJump", "OnLand"));
  EXPECT_NEAR(heightOfJump(motor, 1.5f), 5.1f, 0.3f);
}

TEST_F(CharacterMotor, RemembersAJumpAskedForJustBeforeLanding) {
  CharacterMotorC& motor = standing({0, 6, 0});
  ASSERT_TRUE(runUntil([&] { return motor.object().position().y < 0.8f; }));
  // Pressed while the body is still in the air, so OnLand must come before OnJump.
  motor.inputJump = true;
  run(0.3f);
  EXPECT_THAT(motor.get<Listener>()->heard, ElementsAre("OnLand", "OnJump"));
}

TEST_F(CharacterMotor, SlidesDownGroundThatIsTooSteep) {
  // The ground rises 1.5 for each 1 along x, about 56 degrees, and is flat below x 0. At x 20 it
  // is 30 high, so the body starts just above it and stops sliding at the foot.
  layLand(100, {}, [](Vec3 point) { return std::max(point.x * 1.5f, 0.0f); });
  CharacterMotorC& motor = standing({20, 30.3f, 0});
  ASSERT_TRUE(runUntil([&] { return motor.IsSliding(); }, 1));
  run(6);
  EXPECT_LT(motor.object().position().x, 0.5f);
  EXPECT_FALSE(motor.IsSliding());
}

TEST_F(CharacterMotor, RidesAMovingPlatform) {
  layLand(100);
  scene::Object& platform = objectAt({0, 2, 0});
  platform.add<physics::BoxCollider>(Vec3(4, 0.4f, 4));
  // The platform's top is at 2 + 0.2 = 2.2, just below the body. It moves at 2 a second for 180
  // frames, or 3 seconds, and so carries the body to x 6.
  CharacterMotorC& motor = standing({0, 2.25f, 0});
  for (int frame = 0; frame < 180; ++frame) {
    platform.setPosition(platform.position() + math::right * 2.0f * frameSeconds);
    step();
  }
  EXPECT_THAT(motor.object().position(), IsNear({6, 2.2f, 0}, 0.2f));
}

TEST_F(CharacterMotor, IsKnockedBackOnceUnlessItIsStable) {
  CharacterMotorC& motor = standing();
  motor.stability = true;
  motor.BounceUp(2, 0.5f, 4);
  EXPECT_FALSE(motor.bounce);

  motor.stability = false;
  motor.BounceUp(2, 0.5f, 4);
  // A far stronger push while the first is under way must change nothing: the body still ends only
  // about 2.1 back.
  motor.BounceUp(20, 5, 40);
  run(3);
  EXPECT_THAT(motor.object().position(), IsNear({0, 0, -2.1f}, 0.2f));
}

}  // namespace
}  // namespace brindlemoor
