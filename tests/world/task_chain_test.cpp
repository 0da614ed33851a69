/*
 * Plays small levels written out in the tests themselves, to check task points, markers, shallows,
 * lessons and effects together. `start` builds the level and notes where the player stands, and
 * `moveBy` then sets the player down at offsets from that place, which match the offsets in the
 * level text. Points are thus reached without riding, and the time that passes is known to a tenth
 * of a second.
 */
#include "platform/animal/animal.h"
#include "platform/physics/character_controller.h"
#include "platform/render/line.h"
#include "platform/render/screen.h"
#include "support/level_test.h"
#include "world/markers/icon_show.h"
#include "world/player/controls.h"
#include "world/tasks/checkpoints.h"

namespace brindlemoor {
namespace {

class TaskChain : public LevelTest {
 protected:
  void start(std::string_view extra) {
    // The level must be defined before it is started, and `home` can only be read once the player
    // exists.
    usePlainLevel(ModeIndex::Family, 1, extra);
    startLevel(ModeIndex::Family, 1);
    home = driver().Player->position();
  }
  /// Puts the player so many metres east and north of where it started.
  void moveBy(float east, float north) {
    // Offsets count from `home` and do not add up: moveBy(0, 0) goes back to the start from
    // anywhere.
    driver().Player->setPosition(home + Vec3(east, 0, north));
    run(0.1f);
  }

  Vec3 home;
};

TEST_F(TaskChain, AButtonIsOfferedInsideItsPointAndRunsItsTaskOnce) {
  start(R"(
things: [prop: {name: hay, is: hay, at: yard, hidden: true}]
tasks:
  - checkpoint: {at: meadow, offset: [0, 10], press: Go, seconds: 4, show: [hay], tutorial: Press it.}
  - checkpoint: {at: meadow, offset: [0, -10]})");
  const Ref<Camera_chkpoint> first = scene::find<Camera_chkpoint>();
  const Ref<scene::Object> hay = first->OnItems[0];
  // An empty entry is put before the hay, which moves to index 1. The task must warn about entry 0
  // and still show the hay.
  first->OnItems.insert(first->OnItems.begin(), nullptr);
  // The second point is visited before its turn, and this must not win the level.
  moveBy(0, -10);
  EXPECT_FALSE(driver().IsLevelSucees);

  moveBy(0, 10);
  EXPECT_TRUE(shows("Press it."));
  // The tutorial text stops time until the button is pressed.
  EXPECT_EQ(time::scale(), 0);
  EXPECT_FALSE(canClick("Pause"));
  click("Action");
  // The player leaves and returns while the task runs, and the button must not be offered again.
  moveBy(0, 0);
  moveBy(0, 10);
  EXPECT_EQ(time::scale(), 1);
  EXPECT_FALSE(canClick("Action"));

  // The two moves since the click took 0.2 seconds, so this ends at 1.9 and the next run at 2.1.
  // The hay thus appears at 2, half of the task's 4 seconds, and the run after that passes 4, when
  // the point is gone.
  run(1.7f);
  EXPECT_FALSE(hay->activeSelf());
  run(0.2f);
  EXPECT_TRUE(hay->activeSelf());
  EXPECT_THAT(warnings(), testing::ElementsAre("[Camera_chkpoint] 'checkpoint': OnItems[0] is empty or destroyed."));
  run(2);
  EXPECT_FALSE(first);
  moveBy(0, -10);
  EXPECT_TRUE(driver().IsLevelSucees);
}

TEST_F(TaskChain, TheLastMealTakesTheViewAndWinsAfterItsTime) {
  start("tasks: [eat: {at: meadow, offset: [0, 10]}]");
  moveBy(0, 10);
  // Stepping out of the point before the press must take the button away, and coming back must
  // offer it again.
  moveBy(0, 0);
  EXPECT_FALSE(canClick("Action"));
  moveBy(0, 10);
  click("Action");
  EXPECT_FALSE(Controls::Instance->Playercontrols);
  EXPECT_NE(render::Camera::main(), driver().MainCamera);
  // The win must fall between 4.7 and 4.8 seconds after the press.
  run(4.7f);
  EXPECT_FALSE(driver().IsLevelSucees);
  run(0.1f);
  EXPECT_TRUE(driver().IsLevelSucees);
  // After the win the view is that of a camera that hangs on the player.
  EXPECT_EQ(render::Camera::main()->object().parent(), driver().Player.get());
}

TEST_F(TaskChain, AMarkerFloatsOverItsTargetOrPointsToItFromTheEdge) {
  start("tasks: [checkpoint: {at: meadow, offset: [0, 20]}]");
  IconShow& marker = *scene::find<IconShow>();
  const Vec2 middle = render::screenSize() / 2.0f;
  run(1);
  EXPECT_TRUE(shows("20m"));
  EXPECT_TRUE(marker.iconImage->isLive());
  EXPECT_NEAR(marker.iconImage->object().position().x, middle.x, 2);

  // Behind the player and to the right, where the icon cannot be drawn over the target, so the
  // arrow at the edge takes its place.
  marker.object().setPosition(home + Vec3(30, 0, -30));
  step();
  EXPECT_FALSE(marker.iconImage->isLive());
  EXPECT_TRUE(marker.arrowImage->isLive());
  EXPECT_GT(marker.arrowImage->object().position().x, middle.x + 100);
  // The arrow points along its up axis. An x above 0.7 means that it points right, within about 45
  // degrees.
  EXPECT_GT(marker.arrowImage->object().up().x, 0.7f);

  // The marker is about 42.4 units away, from 30 east and 30 south, so a limit of 40 hides both
  // the arrow and the distance.
  marker.visibleDistance = 40;
  step();
  EXPECT_FALSE(marker.arrowImage->isLive() || marker.distanceText->isLive());
}

TEST_F(TaskChain, TheLandHidesAMarkerThatLiesBeyondIt) {
  start("tasks: [checkpoint: {at: meadow, offset: [0, 20]}]");
  IconShow& marker = *scene::find<IconShow>();
  run(1);
  ASSERT_TRUE(marker.iconImage->isLive());
  const Vec3 ahead = marker.object().position();
  // Lowered by 12, the marker is still ahead but has the land before it. It must then vanish
  // wholly and not turn into an arrow.
  marker.object().setPosition(ahead - math::up * 12.0f);
  step();
  EXPECT_FALSE(marker.iconImage->isLive() || marker.arrowImage->isLive() || marker.distanceText->isLive());
  marker.object().setPosition(ahead);
  step();
  EXPECT_TRUE(marker.iconImage->isLive());
}

TEST_F(TaskChain, ShallowsGiveEachWaderItsOwnSpeedBack) {
  start(
      "things: [shallows: {at: meadow, offset: [0, 15]}, animal: {is: goat, at: meadow.south, follows: player, gap: "
      "30}]");
  const auto waders = scene::findAll<animal::Animal>();
  ASSERT_EQ(waders.size(), 2u);
  // The goat starts with a multiplier of its own. If leaving the water simply set 1, the horse
  // would pass and the goat would not.
  waders[1]->speedMultiplier = 2;
  // At 15 north both stand in the shallows and are halved, 1 to 0.5 and 2 to 1. Back at 0 each
  // must have its first value again.
  for (const auto& [north, horse, goat] : {std::tuple(15.0f, 0.5f, 1.0f), {0, 1, 2}}) {
    waders[1]->object().setPosition(home + Vec3(2, 0, north));
    moveBy(0, north);
    EXPECT_EQ(waders[0]->speedMultiplier, horse);
    EXPECT_EQ(waders[1]->speedMultiplier, goat);
  }
}

TEST_F(TaskChain, AHorseRiddenAtAGrazingGoatStopsAtItsBody) {
  start("things: [animal: {is: goat, at: meadow, offset: [0, 20], facing: 90, does: Graze}]");
  const auto colliders = scene::findAll<physics::Collider>();
  const auto goat = std::ranges::find_if(colliders, [](const auto& each) { return each->object().name() == "goat"; });
  ASSERT_NE(goat, colliders.end());
  // Straight at its rump, which stands out beyond its collider.
  const Vec3 goatAt = (*goat)->object().position();
  // The goat faces east, so a horse that comes from 6 units west of it meets it from behind.
  driver().Player->setPose({goatAt - Vec3(6, 0, 0), math::lookRotation({1, 0, 0})});
  step();
  const Ref<physics::CharacterController> horse = driver().Player->get<physics::CharacterController>();
  // 60 moves of 0.1 ask for 6 units, the whole way to the goat's middle, so only the goat's body
  // can stop the horse short.
  for (int frame = 0; frame < 60; ++frame) {
    horse->move({0.1f, 0, 0});
    step();
  }
  EXPECT_LT(glm::distance(math::flat(horse->object().position()), math::flat(goatAt)), 3) << "it never got there";
  // The distance check shows that the horse arrived; this one shows that the two bodies overlap by
  // less than 0.03.
  EXPECT_LT(physics::meetingOf(horse->bodyNow(), (*goat)->bodyNow()).depth, 0.03f);
}

TEST_F(TaskChain, ALessonLeavesADottedWayFromTheAnimalToItsNextPointUntilItIsReached) {
  start(R"(
tasks:
  - lesson: {teach: joystick, text: Ride on.}
  - checkpoint: {at: meadow, offset: [0, 20]}
  - checkpoint: {at: meadow, offset: [0, -20]})");
  click("Got it");
  run(0.5f);
  const Ref<render::LineRenderer> way = scene::find<render::LineRenderer>();
  ASSERT_TRUE(way);
  const Vec3 point = scene::find<Camera_chkpoint>()->object().position();
  ASSERT_EQ(way->points.size(), 2u);
  EXPECT_LT(glm::distance(way->points[1], point + math::up * 0.45f), 0.01f);

  moveBy(6, 4);
  // The near end goes along with the player while the far end stays 0.45 above the point.
  EXPECT_LT(glm::distance(way->points[0], driver().Player->position() + math::up * 0.45f), 0.1f);
  EXPECT_LT(glm::distance(way->points[1], point + math::up * 0.45f), 0.01f);

  moveBy(0, 20);
  run(1);
  EXPECT_FALSE(way);
  // Another point still follows, but the way was for the one after the lesson only, so no new line
  // may appear.
  EXPECT_FALSE(scene::find<render::LineRenderer>());
}

TEST_F(TaskChain, AnEffectGoesOffAfterItsTimeAndMayBringAnotherOnAfterIt) {
  start(R"(
things:
  - effect: {name: more, is: fireworks, at: meadow, hidden: true}
  - effect: {name: party, is: confetti, at: meadow, lasts: 3, then: more, hidden: true}
tasks:
  - checkpoint: {at: meadow, offset: [0, 10], show: [party]}
  - checkpoint: {at: meadow, offset: [0, -10]})");
  const auto thing = [](std::string_view name) {
    // Only an active root counts, so another one named "Level" that is switched off is passed
    // over.
    const auto level =
        std::ranges::find_if(scene::roots(), [](auto* root) { return root->activeSelf() && root->name() == "Level"; });
    return (*level)->find(name);
  };
  // Objects bear the name of what they are, not the `name` the level text gives them. Both are
  // fetched while still hidden.
  const Ref<scene::Object> party = thing("confetti"), more = thing("fireworks");
  moveBy(0, 10);
  run(0.2f);
  ASSERT_TRUE(party->activeSelf());
  // This ends 2 seconds after the arrival, counting the 0.1 in moveBy. The fireworks start in the
  // next 0.3 seconds, while the confetti, which lasts 3, is still on; at 3.3 only the fireworks
  // remain.
  run(1.7f);
  EXPECT_FALSE(more->activeSelf());
  run(0.3f);
  EXPECT_TRUE(more->activeSelf());
  EXPECT_TRUE(party->activeSelf());
  run(1);
  EXPECT_FALSE(party->activeSelf());
  EXPECT_TRUE(more->activeSelf());
}

}  // namespace
}  // namespace brindlemoor
