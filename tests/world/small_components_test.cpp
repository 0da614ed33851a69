/*
 * Tries single world components on objects built by hand, mostly with no level around them.
 * Trigger zones are laid near the origin, tagged walkers start out of their reach, and moving a
 * walker and running a few frames brings about the contact. Delays are checked from both sides,
 * just before and just after they end. The last test needs a player and sounds, so it starts a
 * plain level.
 */
#include "modes/race/race_start.h"
#include "platform/render/line.h"
#include "presentation/sound.h"
#include "support/ground_test.h"
#include "support/level_test.h"
#include "world/markers/icon_show.h"
#include "world/markers/indicators.h"
#include "world/player/character_motor.h"
#include "world/player/controls.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/eating.h"
#include "world/tutorial/event_triggers.h"

namespace brindlemoor {
namespace {

// Hands the object back so that the component under test can be added in the same expression.
scene::Object& addZone(scene::Object& object) {
  object.add<physics::BoxCollider>(Vec3(2, 6, 2), Vec3{}, physics::Role::Trigger);
  return object;
}

/// No level driver is about.
class BareScene : public GroundTest {
 protected:
  // The body starts at `away`, so it touches no zone at the origin until a test moves it there.
  scene::Object& walker(const char* tag) {
    scene::Object& body = objectAt(away);
    body.setTag(tag);
    body.add<physics::CharacterController>();
    return body;
  }
  void move(scene::Object& body, Vec3 place) {
    // Setting the position is not enough by itself: frames must pass before a zone can notice who
    // has come or gone.
    body.setPosition(place);
    run(0.1f);
  }

  const Vec3 away{20, 0, 0};
};

TEST_F(BareScene, AMarkerComesOnAfterItsDelayUnlessItIsGone) {
  IconShow &kept = make<IconShow>(), &lost = make<IconShow>();
  for (IconShow* marker : {&kept, &lost}) {
    marker->setEnabled(false);
    make<enable_indicator>().Target = marker;
  }
  // The target is destroyed while its indicator still counts down, which must do no harm when the
  // time is up. The other marker shows the delay itself: off at 2.9 seconds, on at 3.1.
  lost.object().destroy();
  run(2.9f);
  EXPECT_FALSE(kept.enabled());
  run(0.2f);
  EXPECT_TRUE(kept.enabled());
}

TEST_F(BareScene, ALineIsLaidOnceAndALabelStaysUpright) {
  scene::Object &first = objectAt({1, 0, 0}), &second = objectAt({0, 2, 3});
  auto& line = first.add<render::LineRenderer>();
  first.add<checkpoint_Line>().points = {second, first};
  scene::Object& label = second.addChild("label");
  label.add<Indicatortext>();
  step();
  // Moving and turning `second` after the first step must leave the line at the old places, in the
  // order of `points`, while the label, though its child, still faces forward.
  second.setPose({away, math::euler(30, 90, 0)});
  step();
  EXPECT_THAT(line.points, testing::ElementsAre(Vec3(0, 2, 3), Vec3(1, 0, 0)));
  EXPECT_THAT(label.forward(), IsNear(math::forward));
}

TEST_F(BareScene, GravityAloneBringsABodyToTheGround) {
  layLand(20);
  scene::Object& body = objectAt({0, 10, 0});
  auto& controller = body.add<physics::CharacterController>();
  body.add<CharacterMotorMovement>();
  // From rest, a fall of 2.5 in half a second means an acceleration of about 20, as 20 * 0.5 * 0.5
  // / 2 = 2.5. At that rate the whole 10 units take 1 second, so 1.5 seconds are enough to land.
  run(0.5f);
  EXPECT_NEAR(body.position().y, 7.5f, 0.2f);
  run(1);
  EXPECT_TRUE(controller.isGrounded());
}

TEST_F(BareScene, CheckpointsSkipTheStepsThatNeedWhatIsMissing) {
  make<Controls>();
  auto& second = addZone(objectAt({0, 0, 10})).add<DirectionCheckpoint>();
  second.ActionAnim = "Eat";
  // The second point is off until the first one turns it on through NextParticle. That it is gone
  // at the end therefore shows that the first ran to its end as well.
  second.object().setActive(false);
  auto& first = addZone(objectAt({})).add<Camera_chkpoint>();
  first.if_human = first.need_fade = first.animation = first.cameramove = true;
  // A turn of 90 degrees leaves the farmer facing right, which is checked below.
  first.rot_value = 90;
  first.NextParticle = second.object();
  const Ref<scene::Object> last = second.object();

  scene::Object& farmer = walker(tags::farmer);
  move(farmer, {});
  run(1);
  EXPECT_THAT(farmer.forward(), IsNear(math::right));
  move(farmer, last->position());
  run(1);
  EXPECT_FALSE(last);
}

TEST_F(BareScene, AFamilyMemberThatStepsOutAndBackEatsOnce) {
  auto& plate = addZone(objectAt({})).add<Eat_Object_Family>();
  plate.ActionAnim = "Eat";
  plate.EatSound = testClip("munch");
  scene::Object& mare = walker(tags::family);
  mare.add<audio::Source>();
  // In, out and in again: the second entry must not start another meal.
  for (const Vec3& place : {Vec3{}, away, Vec3{}}) move(mare, place);
  EXPECT_EQ(timesPlayed("munch"), 1);
}

TEST_F(BareScene, GatesThatAreOpenedWhileClosingTurnBackFromWhereTheyAre) {
  scene::Object &left = objectAt({}), &right = objectAt({});
  Doors& gates = make<Doors>([&](Doors& doors) {
    doors.LeftDoors = {left};
    doors.RightDoors = {right};
  });
  step();
  gates.OpenDoors();
  run(0.6f);
  gates.CloseDoors();
  // Three frames of closing leave the gates partly shut, so the next opening starts from an angle
  // in between.
  step(3);
  const float ajar = right.euler().y;
  EXPECT_LT(ajar, 80);
  gates.OpenDoors();
  // No frame passes after the call, so OpenDoors itself must already have turned the gate on from
  // where it was, and not have thrown it back to shut.
  EXPECT_GT(right.euler().y, ajar);
  run(0.6f);
  EXPECT_THAT(left.forward(), IsNear(-math::right));
  EXPECT_THAT(right.forward(), IsNear(math::right));
}

using EventZones = LevelTest;

TEST_F(EventZones, AZoneFiresOnceForItsOwnTagAndOnlyEventZeroSounds) {
  // The level's only task lies 20 units off, so the player does not set it off while standing at
  // the start.
  usePlainLevel(ModeIndex::Family, 1, "tasks: [checkpoint: {at: meadow, offset: [0, 20]}]");
  startLevel(ModeIndex::Family, 1);
  SoundManager::Instance->All_Sounds = std::make_shared<Sounds>(Sounds{.Coins = testClip("jingle")});
  struct Case {
    const char* tag;
    int type;
    bool fires;
    int jingles;
  };
  // The jingles are a running total over the cases. The first zone has type 0 but the wrong tag,
  // so it would be heard if the tag were ignored.
  for (const auto [tag, type, fires, jingles] :
       {Case{tags::farmer, 0, false, 0}, {tags::animal, 1, true, 0}, {tags::animal, 0, true, 1}}) {
    SCOPED_TRACE(type);
    const Ref<TriggerEventCaller> zone = addZone(scene::create("zone")).add<TriggerEventCaller>();
    zone->PlayerTag = tag;
    zone->Type_ = type;
    // The zone is brought to the player, who stays where the level put him.
    zone->object().setPosition(driver().Player->position());
    run(0.2f);
    // A zone that fires destroys itself, which empties the Ref.
    EXPECT_EQ(!zone, fires);
    EXPECT_EQ(timesPlayed("jingle"), jingles);
  }
}

}  // namespace
}  // namespace brindlemoor
