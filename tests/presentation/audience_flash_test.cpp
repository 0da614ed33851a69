/*
 * Watches a crowd's camera flashes by collecting each renderer as the prefab builds it, then
 * checks their number, place, fading and removal. A crowd without its plane must report an error.
 */
#include "presentation/audience_flash.h"

#include "art/mesh_builder.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using Crowd = GameTest;

TEST_F(Crowd, FlashesInBurstsOverItsPlaneAndEachFlashFadesAway) {
  std::vector<Ref<render::MeshRenderer>> flashes;
  make<AudienceFlash>([&](AudienceFlash& crowd) {
    crowd.object().setPosition({100, 5, 0});
    crowd.audiencePlane = crowd.object().add<render::MeshRenderer>(art::MeshBuilder().disc({}, 3, {}).build());
    crowd.flashPrefab = {"Flash",
                         [&](scene::Object& flash) { flashes.emplace_back(flash.add<render::MeshRenderer>()); }};
  });
  run(0.1f);
  ASSERT_EQ(flashes.size(), 10u);
  for (const auto& flash : flashes) {
    // The disc has radius 3, and the corner of a square around it lies 3 × 1.414 = 4.24 from the
    // middle, so 4.3 allows a flash anywhere in that square.
    EXPECT_LT(glm::distance(flash->object().position(), {100, 5, 0}), 4.3f);
    EXPECT_NEAR(flash->sharedMaterial()->color.a, 0.45f, 0.1f);
  }
  run(0.25f);
  ASSERT_EQ(flashes.size(), 20u);
  // A Ref turns false once its target is destroyed: the first burst has begun to go while the
  // second is still there.
  EXPECT_FALSE(flashes.front());
  EXPECT_TRUE(flashes.back());
}

TEST_F(Crowd, WithoutAPlaneItSaysSo) {
  make<AudienceFlash>();
  step();
  expectError("Assign the audiencePlane and flashPrefab!");
}

}  // namespace
}  // namespace brindlemoor
