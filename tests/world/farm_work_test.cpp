// Watering, felling and building, in the levels that have them.

#include "art/mesh_cache.h"
#include "platform/physics/queries.h"
#include "support/level_test.h"
#include "world/cutscene/shots.h"
#include "world/player/controls.h"
#include "world/tasks/farm_scenes.h"
#include "world/tasks/guide_checkpoint.h"
#include "world/utility/stagehands.h"

namespace brindlemoor {
namespace {

// Plays farm levels up to a scripted scene, then checks it in short stretches of time just before
// and just after something is due. A narrow pair of waits, such as 0.9 s and 0.2 s, pins an event
// to about one second.
class FarmWork : public LevelTest {
 protected:
  /// Plays until a scene of that kind is switched on.
  template <class Scene>
  Ref<Scene> playUntilShown() {
    // Null if playing on never brings the scene, so callers assert the result before they use it.
    return playUntil([] { return bool(scene::find<Scene>()); }) ? scene::find<Scene>() : nullptr;
  }

  static bool isPlayerInCharge() {
    // Both are needed, because the camera can return to the driver before the controls do.
    return Controls::Instance->Playercontrols && render::Camera::main() == driver().MainCamera;
  }
};

TEST_F(FarmWork, WateringGlidesToTheFarmerGreensTheFieldAndHandsBack) {
  startLevel(ModeIndex::Farm, 4);
  const Ref<WATERING_FIELDS> watering = playUntilShown<WATERING_FIELDS>();
  ASSERT_TRUE(watering);
  const scene::Object& maize = *watering->OnItems.front();
  // The maize is still hidden after 0.9 s and must be showing by 2.9 s, while the camera stands at
  // fp.
  run(0.9f);
  EXPECT_FALSE(maize.activeSelf());
  run(2);
  EXPECT_TRUE(maize.activeSelf());
  EXPECT_FALSE(Controls::Instance->Playercontrols);
  EXPECT_THAT(render::Camera::main()->object().position(), IsNear(watering->fp->position(), 0.01f));

  ASSERT_TRUE(runUntil(isPlayerInCharge, 15));
  EXPECT_FALSE(watering->Farmer->activeSelf());
  run(1.5f);
  // Every plant must have grown to within 0.1 of full size 1.5 s after the player is back in
  // charge.
  for (int plant = 0; plant < int(maize.childCount()); ++plant) {
    ASSERT_THAT(maize.child(plant).localScale(), IsNear(Vec3(1), 0.1f)) << plant;
  }

  ASSERT_TRUE(playUntil(isWon));
  EXPECT_FALSE(Controls::Instance->Playercontrols) << "the stick lay over the closing shot";
}

TEST_F(FarmWork, AGuideCheckpointCanGiveTheControlsBackASecondAfterTheView) {
  startLevel(ModeIndex::Farm, 4);
  ASSERT_TRUE(playUntilShown<WATERING_FIELDS>());
  const Ref<AI_bot_checkpoint> end = scene::find<AI_bot_checkpoint>();
  // The level's own checkpoint is changed while the scene is still running, before it logs the
  // "OffAgent" that the test waits for.
  end->enable_objects = false;
  end->horsecontrolspon = true;
  ASSERT_TRUE(runUntil([&] { return timesLogged("OffAgent") == 1; }));
  EXPECT_EQ(render::Camera::main(), driver().MainCamera);
  // The view is already back; the controls are still missing after 0.9 s and there after 1.1 s.
  run(0.9f);
  EXPECT_FALSE(isPlayerInCharge());
  run(0.2f);
  EXPECT_TRUE(isPlayerInCharge());
}

TEST_F(FarmWork, TheFarmerFellsATreeAndItsLogsHangUntilTheHorseKnocksThem) {
  startLevel(ModeIndex::Farm, 7);
  const Ref<onscrpt_aftertime> felling = playUntilShown<onscrpt_aftertime>();
  ASSERT_TRUE(felling);
  const Ref<animation::Animator> axeman = felling->obj->get<animation::Animator>();
  run(0.5f);
  EXPECT_TRUE(axeman->getBool("axe"));
  EXPECT_EQ(axeman->speed, 0.6f);
  EXPECT_FALSE(isPlayerInCharge());
  ASSERT_TRUE(runUntil(isPlayerInCharge, 10));

  run(2);
  const auto logs = scene::findAll<EnableGravityOnAnimalTrigger>();
  // Heights are measured from the player's position, so they do not depend on how high the land
  // lies there.
  const auto heightsOfLogs = [&] {
    std::vector<float> heights;
    for (const auto& log : logs) heights.push_back(log->object().position().y - driver().Player->position().y);
    return heights;
  };
  // The count has to be asserted first, since Each also passes on an empty list.
  ASSERT_EQ(logs.size(), 6u);
  EXPECT_THAT(heightsOfLogs(), testing::Each(testing::Gt(1)));
  ASSERT_TRUE(playUntil([] { return !Controls::Instance->Playercontrols; }));
  run(5);
  // Allows -0.4 to 1.0, so a log that still hangs above 1 fails.
  EXPECT_THAT(heightsOfLogs(), testing::Each(testing::FloatNear(0.3f, 0.7f)));
}

TEST_F(FarmWork, ATreeStopsWhatMeetsItTrunkHighUntilItFallsAndThenItsStumpAtTheStumpsOwnHeight) {
  startLevel(ModeIndex::Farm, 7);
  ASSERT_TRUE(playUntilShown<onscrpt_aftertime>());
  Ref<scene::Object> stump;
  // Searches root by root and keeps the first match.
  for (const scene::Object* root : scene::roots()) stump = stump ? stump : root->find("Stump");
  ASSERT_TRUE(stump);
  // Its mesh is made when it is first drawn.
  auto& drawn = *stump->get<art::Deferred<render::MeshRenderer>>();
  // Taking prepare out before calling it leaves it null, so the mesh is not made a second time.
  // This must come before the bounds are read.
  std::exchange(drawn.prepare, nullptr)(drawn);
  const float top = drawn.bounds().max.y;
  // Straight down onto the middle of the stump, from above a horse's head.
  const auto firstSolidBelow = [&] {
    // The ray starts 3 above the stump's position and is 3 long, so it ends at that position. A
    // miss, or a hit on something else, gives -1000, which fails both height checks below.
    const auto hit = physics::raycast(stump->position() + math::up * 3.0f, -math::up, 3, physics::Against::Obstacles);
    return hit && hit->object == stump ? hit->point.y : -1000;
  };
  // While the felling scene runs, the solid part reaches at least 0.6 above the visible stump;
  // afterwards it ends within 0.05 of its top.
  EXPECT_GT(firstSolidBelow(), top + 0.6f);
  ASSERT_TRUE(runUntil(isPlayerInCharge, 10));
  EXPECT_NEAR(firstSolidBelow(), top, 0.05f);
  // Its side still stops a horse, which cannot step onto it.
  const Vec3 side = stump->position() + stump->right() * 0.5f;
  EXPECT_TRUE(physics::isBlocked({side.x, top - 0.2f, side.z}, 0.1f, physics::Against::Obstacles));
}

TEST_F(FarmWork, TheHouseRisesPieceByPieceAndItsClosingShotWinsAfterSevenSeconds) {
  startLevel(ModeIndex::Farm, 8);
  const Ref<build_house> work = playUntilShown<build_house>();
  ASSERT_TRUE(work);
  const scene::Objects pieces = work->covers, planks = work->Discovers;
  const Ref<animation::Animator> builder = work->Farmer->get<animation::Animator>();
  struct Moment {
    float wait;
    int pieces;
    bool hammering;
  };
  // The waits add up to 0.9, 1.1, 2.4, 3.7, 4.8 and 5.1 s. The first piece therefore appears at
  // about 1 s, all three are up by 3.7 s, and the hammering goes on until about 5 s. One hammer
  // sound belongs to each piece.
  for (const auto [wait, shown, hammering] :
       {Moment{0.9f, 0, true}, {0.2f, 1, true}, {1.3f, 2, true}, {1.3f, 3, true}, {1.1f, 3, true}, {0.3f, 3, false}}) {
    run(wait);
    EXPECT_EQ(std::ranges::count_if(pieces, [](const auto& piece) { return piece->activeSelf(); }), shown);
    EXPECT_EQ(timesPlayed("hammer"), shown);
    EXPECT_EQ(builder->getBool("hammer"), hammering);
  }
  EXPECT_FALSE(planks.front()->activeSelf());

  const Ref<lastcamerasuccess> closing = playUntilShown<lastcamerasuccess>();
  ASSERT_TRUE(closing);
  run(1.2f);
  EXPECT_EQ(builder->currentState(), "hamer_end");
  EXPECT_EQ(render::Camera::main(), closing->stillcam);
  EXPECT_FALSE(closing->Player->activeSelf());
  // This makes 6.8 s since the closing shot began, with the second camera on and no win yet; the
  // next 0.4 s lead to 7.2 s and the win.
  run(5.6f);
  EXPECT_EQ(render::Camera::main(), closing->Horsesecond->child(0).get<render::Camera>());
  EXPECT_FALSE(driver().IsLevelSucees);
  run(0.4f);
  EXPECT_TRUE(driver().IsLevelSucees);
}

}  // namespace
}  // namespace brindlemoor
