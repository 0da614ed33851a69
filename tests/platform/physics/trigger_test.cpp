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
  zone.get<Collider>()->setEnabled(false);
  settle();
  zone.get<Collider>()->setEnabled(true);
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+walker", "+walker"));
}

TEST_F(Triggers, OneThatSwitchesItselfOffOrIsDestroyedFiresOnce) {
  TriggerLog& zone = zoneAt({});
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
  train.setPosition({1.4f, 0, 0});
  settle();
  train.setPosition({1.6f, 0, 0});
  settle();
  EXPECT_THAT(zone.contacts, ElementsAre("+engine", "-engine"));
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
