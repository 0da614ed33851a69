// The fixed views of cut-ins and intros.

#include "platform/render/camera.h"
#include "scenes/gameplay/stage.h"
#include "support/ground_test.h"

namespace brindlemoor::scenes {
namespace {

using StillCamera = GroundTest;

bool isLensClear(const render::Camera& camera, physics::Against against) {
  const scene::Object& eye = camera.object();
  return !physics::isBlocked(eye.position() + eye.forward() * camera.nearClip, camera.nearClip, against);
}

TEST_F(StillCamera, LooksOverAnEnemyThatWalksThroughItsLensOrUnderARoofClosesInPastIt) {
  // One shot in the open, and one under a roof.
  layLand(80, {block({20, 2.6f, -6}, {4, 0.3f, 4})});
  for (const float x : {0.0f, 20.0f}) {
    const bool roofed = x > 0;
    SCOPED_TRACE(roofed ? "under a roof" : "in the open");
    const Vec3 from{x, 1.5f, -6};
    render::Camera& camera = addStillCamera(scene::create("shots"), from, {x, 1, 0});
    camera.object().setActive(true);
    // As tall as an enemy's body, which stands well above its back; it passes just ahead of the eye, through the lens.
    scene::Object& wolf = objectAt({x - 4, 0, from.z + 1.95f}, "wolf");
    wolf.add<physics::CapsuleCollider>(1.5f, 5.5f, math::up * 1.2f);
    step();
    const Vec3 ahead = camera.object().forward();
    for (int frame = 0; frame < 80; ++frame) {
      wolf.setPosition(wolf.position() + math::right * 0.1f);
      step();
      ASSERT_TRUE(isLensClear(camera, physics::Against::Everything)) << frame;
      ASSERT_THAT(camera.object().forward(), IsNear(ahead, 0.001f));
    }
    // Once it has gone, the shot is as it was.
    EXPECT_THAT(camera.object().position(), IsNear(from, 0.01f));
  }
}

}  // namespace
}  // namespace brindlemoor::scenes
