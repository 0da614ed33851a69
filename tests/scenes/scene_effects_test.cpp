/*
 * Runs visual effects for set times and checks where they have got to: how far water textures have
 * shifted, how near a light came to the corners of its path, and whether notices have closed.
 */
#include "economy/rewards/level_reward.h"
#include "platform/render/renderer.h"
#include "support/level_test.h"

namespace brindlemoor {
namespace {

using SceneEffects = LevelTest;

Vec2 offsetOf(scene::Object& object) {
  return object.get<render::Renderer>()->material()->getTextureOffset("_BaseMap");
}

TEST_F(SceneEffects, TheRiverDriftsAndTheWaterfallRunsDown) {
  startLevel(ModeIndex::Family, 1);
  scene::Object& valley = *driver().JungleTrack;
  scene::Object& river = *valley.find("Water");
  scene::Object& fall = *valley.find("waterfall");
  const Vec2 riverBefore = offsetOf(river), fallBefore = offsetOf(fall);
  run(2);
  // Over two seconds this is 0.011 a second across and 0.03 along. The fall moves by -1.1 a
  // second, more than a whole texture in all, so its offset must not be wrapped into 0 to 1.
  EXPECT_NEAR(offsetOf(river).x - riverBefore.x, 0.022f, 0.003f);
  EXPECT_NEAR(offsetOf(river).y - riverBefore.y, 0.06f, 0.003f);
  EXPECT_NEAR(offsetOf(fall).y - fallBefore.y, -2.2f, 0.05f);
}

TEST_F(SceneEffects, ALightRunsRoundAnOfferPointThroughEachCorner) {
  usePlainLevel(ModeIndex::Family, 1, "things: [reward: {is: CoinCage, at: meadow, offset: [0, 10]}]");
  startLevel(ModeIndex::Family, 1);
  const scene::Object& point = scene::find<LevelReward>()->object();
  const scene::Object& light = *point.find("Light");
  const Vec3 middle = point.position() + Vec3(0, 0.45f, 0);
  std::array<float, 4> nearest{99, 99, 99, 99};
  const std::array corners{Vec3(-1.5f, 0, -1), Vec3(-1.5f, 0, 1), Vec3(1.5f, 0, 1), Vec3(1.5f, 0, -1)};
  // Seventy steps of 0.03 make 2.1 seconds, in which the light must come near all four corners. It
  // is sampled between steps, hence the tolerance of 0.2.
  for (int frame = 0; frame < 70; ++frame) {
    run(0.03f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      nearest[i] = std::min(nearest[i], glm::distance(light.position(), middle + corners[i]));
    }
  }
  for (const float distance : nearest) EXPECT_LT(distance, 0.2f);
}

TEST_F(SceneEffects, NoticesCloseByThemselves) {
  startLevel(ModeIndex::Family, 1);
  driver().ShowVideoNotAvailable();
  // The notice must close between 4 and 4.7 seconds after it was shown.
  run(4);
  EXPECT_TRUE(driver().WatchVideoPop->activeSelf());
  run(0.7f);
  EXPECT_FALSE(driver().WatchVideoPop->activeSelf());

  driver().SKipBox->setActive(true);
  driver().VideoNotAvailableText->setActive(true);
  run(1);
  EXPECT_TRUE(driver().VideoNotAvailableText->activeSelf());
  run(1.2f);
  EXPECT_FALSE(driver().VideoNotAvailableText->activeSelf());
}

}  // namespace
}  // namespace brindlemoor
