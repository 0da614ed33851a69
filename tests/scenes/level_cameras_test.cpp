// The views that levels set up for the player's animal and for their cut-ins.

#include "modes/race/race_mode_manager.h"
#include "modes/race/race_start.h"
#include "platform/animal/animal.h"
#include "platform/camera_rig/free_look.h"
#include "platform/render/camera.h"
#include "support/level_test.h"
#include "world/camera/small_cameras.h"

namespace brindlemoor {
namespace {

using LevelCameras = LevelTest;

TEST_F(LevelCameras, TheFoalIsSeenThroughANarrowerLensFromAsFarAsTheStallion) {
  struct Case {
    int mode, id;
    float fieldOfView;
  };
  // The distance is 6 in each case, so the lens alone changes the size. Half of 27 degrees has a
  // tangent of 0.24 and half of 50 one of 0.47, so levels 12 and 17 show their animal nearly twice
  // as large.
  for (const auto [mode, id, fieldOfView] :
       {Case{ModeIndex::Family, 12, 27}, {ModeIndex::Family, 17, 27}, {ModeIndex::Family, 0, 50}}) {
    SCOPED_TRACE(testing::Message() << mode << ":" << id);
    startLevel(mode, id);
    const render::Camera& view = *driver().MainCamera;
    EXPECT_EQ(render::Camera::main(), driver().MainCamera);
    EXPECT_EQ(view.get<camera_rig::FreeLook>()->distance, 6);
    EXPECT_EQ(view.fieldOfView, fieldOfView);
  }
}

TEST_F(LevelCameras, TheWagonRunsOnPastTheLineForTwoSecondsAndThenStandsToBeCircled) {
  startLevel(ModeIndex::Race, 12);
  const RaceStart_Mode3& start = *scene::find<RaceStart_Mode3>();
  const scene::Object& chase = *start.CameraTarget_level13;
  const scene::Object& horse = *chase.get<camera_rig::FreeLook>()->target;
  // Taken by position: the circling camera has to stay the horse's first child.
  const scene::Object& circling = horse.child(0);
  ASSERT_TRUE(playUntil([] { return RaceModeManager::Instance->RaceCameraEffect->activeInHierarchy(); }, 200));

  // Times count from the moment the effect came on. The chase view must still show at 1.8 seconds
  // and the circling one at 2.2, so the switch has to fall between them.
  run(1.8f);
  EXPECT_EQ(render::Camera::main(), chase.get<render::Camera>());
  EXPECT_TRUE(horse.get<animal::Animal>()->enabled());
  run(0.4f);
  EXPECT_EQ(render::Camera::main(), circling.get<render::Camera>());
  EXPECT_TRUE(circling.get<RotateCamera>()->enabled());
  EXPECT_FALSE(chase.activeInHierarchy());
  // By 2.7 seconds the wagon must have come to rest, as one more second may move it by less than
  // 0.01.
  run(0.5f);
  const Vec3 stood = horse.position();
  run(1);
  EXPECT_THAT(horse.position(), IsNear(stood, 0.01f));
}

TEST_F(LevelCameras, TheLastStretchOfTheFarmersTourIsWatchedFromBehindHim) {
  startLevel(ModeIndex::Farm, 16);
  Ref<SmoothCameraFollow> follow;
  // The assignment inside the condition keeps the camera that ended the wait.
  ASSERT_TRUE(playUntil([&] { return bool(follow = scene::find<SmoothCameraFollow>()); }, 200));
  const scene::Object& farmer = *follow->target;
  run(3);
  const scene::Object& eye = follow->object();
  EXPECT_EQ(render::Camera::main(), eye.get<render::Camera>());
  const Vec3 behind = farmer.position() - math::flat(farmer.forward()) * 6.0f;
  EXPECT_LT(glm::distance(math::flat(eye.position()), math::flat(behind)), 1.5f);
  EXPECT_GT(eye.position().y, farmer.position().y + 1);
  // The flattened forward is not normalized, so looking down shortens it: 0.95 bounds turn and
  // tilt together to about 18 degrees.
  EXPECT_GT(glm::dot(math::flat(eye.forward()), glm::normalize(math::flat(farmer.position() - eye.position()))), 0.95f);
  EXPECT_TRUE(idleUntil(isWon, 60));
}

}  // namespace
}  // namespace brindlemoor
