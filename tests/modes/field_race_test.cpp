/*
 * Takes the goat-and-sheep race from its countdown to its result and probes the collision shapes
 * of the course with line casts. Three tests ride level 7 to the starting line through the
 * fixture, then look the race's objects up in the scene and advance simulated time by set amounts.
 * The free-mode test starts the race itself through RaceObject, and the last test builds a
 * race_result without a level. A Ref kept across a run also tells whether its object still exists,
 * as it turns false once the object is gone.
 */
#include "modes/race/field_race.h"

#include "art/mesh_cache.h"
#include "modes/fight/enemy_manager.h"
#include "platform/physics/queries.h"
#include "support/level_test.h"
#include "world/player/controls.h"

namespace brindlemoor {
namespace {

class FieldRace : public LevelTest {
 protected:
  // Gets there in two stages: playing until a RaceTriggger exists, then idling until a RaceStarter
  // does. A failed ASSERT returns from this helper alone, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void playToTheLine() {
    startLevel(ModeIndex::Family, 7);
    ASSERT_TRUE(playUntil([] { return bool(scene::find<RaceTriggger>()); }));
    ASSERT_TRUE(idleUntil([] { return bool(scene::find<RaceStarter>()); }));
  }
};

TEST_F(FieldRace, CountsDownBeforeAnyoneMayRun) {
  ASSERT_NO_FATAL_FAILURE(playToTheLine());
  const Ref<RaceStarter> starter = scene::find<RaceStarter>();
  const Vec3 goatAtLine = starter->Goat->position();
  // The half second keeps the samples away from the moments when the label changes: they fall 1.5,
  // 2.5, 3.5 and 4.5 s after the start.
  run(0.5f);
  for (const char* call : {"3", "2", "1", "GO!"}) {
    run(1);
    EXPECT_EQ(starter->startpanle->getInChildren<ui::Text>()->text(), call);
    EXPECT_FALSE(Controls::Instance->Playercontrols);
  }
  EXPECT_THAT(starter->Goat->position(), IsNear(goatAtLine, 0.1f));
  run(2);
  EXPECT_TRUE(canClick("Sprint"));
  EXPECT_FALSE(canClick("Jump"));
  EXPECT_GT(glm::distance(starter->Goat->position(), goatAtLine), 3);
}

TEST_F(FieldRace, ItsPennantsAndFinishArchStopHorsesAndCamerasWhereTheyAreDrawn) {
  ASSERT_NO_FATAL_FAILURE(playToTheLine());
  std::vector<const scene::Object*> pennants, gates;
  // A std::function, because the lambda has to call itself by name to walk down the tree.
  const std::function<void(const scene::Object&)> gather = [&](const scene::Object& object) {
    if (object.name() == "Pennant") pennants.push_back(&object);
    if (object.name() == "Gate") gates.push_back(&object);
    for (const scene::Object* child : object.children()) gather(*child);
  };
  for (const scene::Object* root : scene::roots()) gather(*root);
  ASSERT_GE(pennants.size(), 2u);
  // The finish is the gate without pennants; its arch stands on two posts.
  const auto finish = std::ranges::find_if(gates, [](const scene::Object* gate) { return !gate->find("Pennant"); });
  ASSERT_NE(finish, gates.end());
  for (const float side : {-1.0f, 1.0f}) {
    // Each cast ends at the middle of a post and starts 2 m short of it, so a missing collider
    // gives no hit and one much too wide is hit more than 0.3 m early.
    const Vec3 post = (*finish)->toWorld({side * 5.5f, 1, 0});
    const auto hit = physics::linecast(post - (*finish)->forward() * 2.0f, post, physics::Against::Obstacles);
    EXPECT_TRUE(hit && &*hit->object == *finish && glm::distance(hit->point, post) < 0.3f) << side;
  }
  for (const scene::Object* pennant : pennants) {
    // Its mesh is made when it is first drawn.
    auto& drawn = *pennant->get<art::Deferred<render::MeshRenderer>>();
    // The exchange empties prepare before calling it, so the mesh is made once and bounds()
    // measures the finished one.
    if (drawn.prepare) std::exchange(drawn.prepare, nullptr)(drawn);
    const float top = drawn.bounds().max.y;  // In the world.
    // Across the pole at a horse's chest, and into the flag from its open side, as a camera would come.
    const Vec3 pole = pennant->position() + math::up * 1.0f;
    const Vec3 flag = pennant->toWorld({0.4f, 1.8f, 0.1f});
    for (const auto& [aim, against] : {std::pair{pole, physics::Against::Obstacles}, {flag, physics::Against::Sight}}) {
      const Vec3 from = aim - pennant->forward() * 2.0f;
      const auto hit = physics::linecast(from, aim + pennant->forward() * 0.5f, against);
      ASSERT_TRUE(hit && &*hit->object == pennant) << pennant->position().x << " " << aim.y;
      EXPECT_LT(glm::distance(hit->point, aim), 0.25f);
    }
    const Vec3 above = pennant->position();
    // The collider may not stand much taller than what is drawn: just 0.3 m above the top must be
    // free.
    EXPECT_FALSE(physics::isBlocked({above.x, top + 0.3f, above.z}, 0.1f, physics::Against::Obstacles));
  }
}

TEST_F(FieldRace, AShortCutToTheFinishDoesNotCountAndTheGoatThenWins) {
  ASSERT_NO_FATAL_FAILURE(playToTheLine());
  const Ref<race_result> finish = scene::find<race_result>();
  // Both are taken out of finish now, because finish itself is gone by the time they are checked.
  const Ref<scene::Object> goatMover = finish->ai_GOAT, sheepMover = finish->ai_SHEEP;
  run(6);
  driver().Player->setPosition(finish->object().position());
  ASSERT_TRUE(idleUntil([&] { return !finish; }, 60));
  EXPECT_FALSE(goatMover->activeSelf());
  EXPECT_TRUE(sheepMover->activeSelf());
  EXPECT_TRUE(idleUntil(isLost, 10));
  EXPECT_FALSE(driver().IsLevelSucees);
}

TEST_F(FieldRace, AWinInFreeModeGivesTheValleyBack) {
  startLevel(ModeIndex::Free, 0);
  const Ref<scene::Object> enemy = EnemyManager::Instance->enemies.at(0);
  RaceObject::Instance->OnEnableRace();
  run(2);
  EXPECT_FALSE(enemy->activeSelf());
  ASSERT_TRUE(playUntil([] { return !RaceObject::Instance->instantiatedObject; }, 90));
  EXPECT_TRUE(enemy->activeSelf());
  for (const char* button : {"Attack", "Jump", "Sprint"}) EXPECT_TRUE(canClick(button)) << button;
  // The race has its own ending in free mode: for 6 s after it, neither a won nor a lost level may
  // show.
  EXPECT_FALSE(idleUntil([] { return isWon() || isLost(); }, 6));
}

TEST_F(FieldRace, ResultsShowAsManyNamesAsThereAre) {
  auto& result = make<race_result>([](race_result& made) {
    for (Ref<ui::Text>* label : {&made.f, &made.s, &made.t}) *label = made.object().addChild("label").add<ui::Text>();
    // With two winners for three labels, the old text proves that result() clears the spare label
    // and doesn't just leave it alone.
    made.t->setText("old");
    made.winnerlist = {scene::create("Goat"), scene::create("Sheep")};
  });
  result.result();
  EXPECT_EQ(result.f->text(), "Goat");
  EXPECT_EQ(result.s->text(), "Sheep");
  EXPECT_EQ(result.t->text(), "");
}

}  // namespace
}  // namespace brindlemoor
