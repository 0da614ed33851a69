/*
 * Checks which visits a trigger collider reports, and in what order, by comparing the "+name" and
 * "-name" entries that a TriggerLog gathers. Each test places its objects, lets frames run through
 * settle() or step(), then moves or switches something and lets frames run again before it reads
 * the log.
 */
#include "support/ground_test.h"

namespace brindlemoor::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public GroundTest {
 protected:
  static TriggerLog& zoneAt(Vec3 position, Vec3 size = Vec3(2)) {
    scene::Object& zone = objectAt(position, "zone");
    zone.add<BoxCollider>(size, Vec3{}, Role::Trigger);
    return zone.add<TriggerLog>();
  }
  static CharacterController& walkerAt(Vec3 position) {
    return objectAt(position, "walker").add<CharacterController>();
  }
  void settle() { run(0.1f); }
};

TEST_F(Triggers, TellBothSidesOfAVisitAndIgnoreTheStillWorld) {
  // Block and crate both stand within the zone, which reaches 1 m from its middle, yet neither may
  // be logged because nothing moves them.
  layLand(20, {block({}, {0.2f, 1, 0.2f})});
  objectAt({0.5f, 0, 0}, "crate").add<BoxCollider>();
  TriggerLog& zone = zoneAt({});
  scene::Object& walker = walkerAt({5, 0, 0}).object();
  TriggerLog& own = walker.add<TriggerLog>();
  settle();
  EXPECT_THAT(zone.contacts, IsEmpty());

  walker.setPosition({});
  settle();
  EXPECT_GT(zone.stays, 0);
  walker.setPosition({5, 0, 0});
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+walker", "-walker"));
  EXPECT_THAT(own.contacts, ElementsAre("+zone", "-zone"));
}

TEST_F(Triggers, SwitchingOffReportsNoExitAndSwitchingOnAroundSomeoneAnEntry) {
  TriggerLog& zone = zoneAt({});
  walkerAt({});
  settle();
  // The zone forgets its visitor without a "-walker", so the walker, who has not moved, counts as
  // a new entry later.
  zone.get<Collider>()->setEnabled(false);
  settle();
  zone.get<Collider>()->setEnabled(true);
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+walker", "+walker"));
}

TEST_F(Triggers, OneThatSwitchesItselfOffOrIsDestroyedFiresOnce) {
  TriggerLog& zone = zoneAt({});
  // Both walkers are inside at once, so a second entry is due right after this hook; switching off
  // here must hold it back.
  zone.onEnter = [&](scene::Object& visitor) {
    zone.get<Collider>()->setEnabled(false);
    visitor.destroy();
  };
  walkerAt({});
  walkerAt({});
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+walker"));
}

TEST_F(Triggers, NoticeAColliderOnceItsTransformMovesIt) {
  TriggerLog& zone = zoneAt({});
  scene::Object& train = objectAt({9, 0, 0}, "train");
  train.addChild("engine").add<BoxCollider>();
  settle();
  // The zone reaches 1 m and the engine's box 0.5 m, so they touch up to 1.5 m: 1.4 is in and 1.6
  // is out.
  train.setPosition({1.4f, 0, 0});
  settle();
  train.setPosition({1.6f, 0, 0});
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+engine", "-engine"));
}

TEST_F(Triggers, ATurnedBoxHoldsWhoeverReachesIntoItWithTheirMiddleInsideOrOut) {
  const Vec3 middle(10, 0, -4);
  scene::Object& zone = objectAt(middle, "zone");
  zone.setRotation(math::euler(0, 45, 0));
  zone.add<BoxCollider>(Vec3(6, 2, 2), Vec3{}, Role::Trigger);
  TriggerLog& log = zone.add<TriggerLog>();
  // Its long side runs across its heading; a crate reaches 0.69 m towards a side that runs aslant to it.
  const Vec3 along = math::heading(135), across = math::heading(45);
  // The zone reaches 3 m along and 1 m across. At 1.5 across the gap is 0.5, which the crate's
  // 0.69 bridges; at 2.5 it is 1.5.
  const std::pair<const char*, Vec3> crates[] = {
      {"in", middle + along * 2.5f}, {"reaching", middle + across * 1.5f}, {"clear", middle + across * 2.5f}};
  std::vector<scene::Object*> placed;
  // They start far off and move in later, since a collider that has stood still from the start is
  // not reported.
  for (const auto& [name, place] : crates) placed.push_back(&objectAt({40, 0, 40}, name));
  for (scene::Object* crate : placed) crate->add<BoxCollider>();
  settle();
  for (std::size_t i = 0; i < placed.size(); ++i) placed[i]->setPosition(crates[i].second);
  settle();
  EXPECT_THAT(log.contacts, testing::UnorderedElementsAre("+in", "+reaching"));
}

TEST_F(Triggers, AThinOneIsNotSkippedAtSpeedButIsByATeleport) {
  layLand(60);
  frameSeconds = 0.1f;
  TriggerLog& line = zoneAt({0, 1, 1}, {10, 4, 0.02f});
  CharacterController& runner = walkerAt({0, 0, -4});
  for (int frame = 0; frame < 5; ++frame) {
    runner.move({0, -0.1f, 2});
    step();
  }
  EXPECT_THAT(line.contacts, ElementsAre("+walker", "-walker"));
  runner.object().setPosition({0, 0, -4});
  step(2);
  EXPECT_EQ(line.contacts.size(), 2u);
}

}  // namespace
}  // namespace brindlemoor::physics
