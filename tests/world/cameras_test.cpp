/*
 * Checks where the cameras stand and look after a set number of frames. Each test wires its camera
 * inside make, before any hook runs, then moves time on and compares positions and angles. The
 * tolerances leave room for motion that is sampled once a frame.
 */
#include "flow/level/game_manager.h"
#include "support/ground_test.h"
#include "world/camera/camera_path.h"
#include "world/camera/orbit_camera.h"
#include "world/camera/small_cameras.h"
#include "world/camera/timed_blend.h"

namespace brindlemoor {
namespace {

class Cameras : public GroundTest {
 protected:
  // The yaw at each point equals its x in degrees, so position and rotation can be checked against
  // the same number.
  myPath& pathAlongX(const std::function<void(myPath&)>& wire = {}) {
    auto& path = make<myPath>([&](myPath& made) {
      made.object().add<render::Camera>();
      for (const float x : {0, 10, 40})
        made.points.push_back({.position = {x, 0, 0}, .rotation = math::euler(0, x, 0)});
      if (wire) wire(made);
    });
    step();
    return path;
  }
};

TEST_F(Cameras, AnOrbitStandsBehindItsTargetAndComesInOnlyForWalls) {
  const auto& orbit = make<rpgcamera>([](rpgcamera& camera) { camera.target = objectAt({}); });
  // The box is 1 deep and reaches from z -3 to -2, between the target and the camera at -4.
  // Without the wall tag it must not matter; with it the camera comes to -1.9, just in front of
  // the near face.
  scene::Object& obstacle = objectAt({0, 0, -2.5f});
  obstacle.add<physics::BoxCollider>(Vec3(10, 10, 1));
  step(2);
  EXPECT_THAT(orbit.object().position(), IsNear({0.6f, 1.2f, -4}));

  obstacle.setTag(tags::wall);
  step();
  EXPECT_NEAR(orbit.object().position().z, -1.9f, 0.02f);
}

TEST_F(Cameras, APositionChangerGlidesTheOrbitAwayAndLetsItGoOnFromThere) {
  auto& orbit = make<RPGCamera>([](RPGCamera& camera) { camera.target = objectAt({}); });
  auto& changer = orbit.object().add<CameraPositionChanger>();
  changer.TargetPosition = objectAt({-8, 3, 0});
  changer.TargetPosition->setRotation(math::euler(20, 90, 0));
  changer.MoveToPositionAndRotate();
  // Shortly before one second the glide has all but arrived. By 1.15 seconds the orbit is switched
  // on again and must keep the angles 20 and 90 instead of turning back to its own.
  run(0.95f);
  EXPECT_THAT(orbit.object().position(), IsNear({-8, 3, 0}, 0.1f));
  run(0.2f);
  EXPECT_TRUE(orbit.enabled());
  EXPECT_THAT(orbit.object().euler(), IsNear({20, 90, 0}, 0.1f));
}

TEST_F(Cameras, APathGivesEachSegmentTheSameTimeAndCanBePaused) {
  myPath& path = pathAlongX();
  // Ten seconds over two segments make five for each, though the second is three times as long.
  // After 2.5 seconds the camera is halfway along the first, at 5. The pause does not count, so 5
  // more seconds bring it halfway along the second, at 10 + 15 = 25.
  path.PlayPath(10);
  run(2.5f);
  EXPECT_NEAR(path.object().position().x, 5, 0.1f);
  path.PausePath();
  run(3);
  EXPECT_NEAR(path.object().position().x, 5, 0.1f);
  path.ResumePath();
  run(5);
  EXPECT_NEAR(path.object().position().x, 25, 0.4f);
  EXPECT_NEAR(path.object().euler().y, 25, 0.4f);
  // Brings the time played to 10.1 seconds, just past the end.
  run(2.6f);
  EXPECT_FALSE(path.IsPlaying());
  EXPECT_THAT(path.object().position(), IsNear({40, 0, 0}));
}

TEST_F(Cameras, APathOfNoTimeEndsAtOnceUnlessItLoopsOn) {
  for (const CPC_EAfterLoop afterLoop : {CPC_EAfterLoop::Stop, CPC_EAfterLoop::Continue}) {
    myPath& path = pathAlongX([afterLoop](myPath& made) {
      made.looped = true;
      made.afterLoop = afterLoop;
    });
    path.PlayPath(0);
    step(5);
    EXPECT_EQ(path.IsPlaying(), afterLoop == CPC_EAfterLoop::Continue);
  }
}

TEST_F(Cameras, APathWithNothingToLookAtSaysSoAndKeepsItsOwnRotations) {
  // playOnAwake starts the path within pathAlongX, so the error is already logged when expectError
  // looks for it.
  myPath& path = pathAlongX([](myPath& made) { made.lookAtTarget = made.playOnAwake = true; });
  expectError("No target selected to look at");
  run(10.2f);
  EXPECT_NEAR(path.object().euler().y, 40, 0.1f);
}

TEST_F(Cameras, ABlendSwingsAboutTheOriginAndASecondTakesItOver) {
  // Start and end both lie 10 from the origin, a quarter turn apart. Halfway round the arc each
  // coordinate is 10 times the cosine of 45 degrees, or 7.07; a straight line would pass through 5
  // and 5.
  scene::Object& eye = objectAt({10, 0, 0});
  auto& first = make<lerp>([&](lerp& blend) {
    blend.Object = eye;
    blend.endp = objectAt({0, 0, 10});
    blend.totaltime = 2;
    blend.startlerp = true;
  });
  run(1);
  EXPECT_THAT(eye.position(), IsNear({7.07f, 0, 7.07f}, 0.15f));

  // Starts while the first blend still has a second to go. The first must be switched off, or both
  // would move the same eye.
  make<changelerptarget>([&](changelerptarget& blend) {
    blend.lerpSript = first.object();
    blend.target = eye;
    blend.endp = objectAt({1, 2, 3});
    blend.startlerp = true;
  });
  step(2);
  EXPECT_FALSE(first.enabled());
  EXPECT_THAT(eye.position(), IsNear({1, 2, 3})) << "a blend of no time has arrived";
}

TEST_F(Cameras, AFollowerSettlesBehindItsTargetAtItsOwnHeight) {
  const auto& follower = make<SmoothCameraFollow>([](SmoothCameraFollow& camera) {
    // The target is 9 high but the camera must settle at 3, so its height is not taken from the
    // target.
    camera.target = objectAt({5, 9, 0});
  });
  run(3);
  EXPECT_THAT(follower.object().position(), IsNear({5, 3, -6}, 0.01f));
  EXPECT_THAT(follower.object().forward(), IsNear(math::forward, 0.01f));
}

TEST_F(Cameras, SettingsHoldTheRigsPitchAndNarrowItsLens) {
  auto& rig = make<camera_rig::FreeLook>([](camera_rig::FreeLook& made) {
    made.object().add<CameraYControl>().freeLookCam = made;
    made.object().add<KidCameraSet>().freeLookCam = made;
  });
  step();
  // Set after a frame has already run, which shows that the pitch is held from frame to frame and
  // not just set at the start.
  rig.yAxis.value = 1;
  step();
  EXPECT_EQ(rig.yAxis.value, 0.5f);
  EXPECT_EQ(rig.yAxis.inputAxisName, "");
  EXPECT_EQ(rig.lens.fieldOfView, 27);
}

}  // namespace
}  // namespace brindlemoor
