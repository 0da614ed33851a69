// The family's tasks, in the levels that use them.

#include "platform/animal/ai.h"
#include "support/level_test.h"
#include "world/markers/icon_show.h"
#include "world/movers/guide.h"
#include "world/player/controls.h"
#include "world/player/herd.h"
#include "world/tasks/drop_apples.h"
#include "world/tasks/eating.h"
#include "world/tasks/farm_scenes.h"

namespace brindlemoor {
namespace {

class Outings : public LevelTest {
 protected:
  /// Plays until a task point of that kind has begun its task.
  template <class Task>
  Ref<Task> playUntilStarted() {
    // Once found, the same task is watched on every later check, even if the level holds others of
    // its kind. The search starts again only if that task is destroyed before it begins.
    Ref<Task> task;
    const bool started = playUntil([&] {
      if (!task) task = scene::find<Task>();
      return task && task->taskStarted;
    });
    // The task may have been found and still not have started in time. Null covers that case too,
    // so callers need a single ASSERT_TRUE.
    return started ? task : nullptr;
  }

  static float distanceToPlayer(const scene::Object& object) {
    return glm::distance(object.position(), driver().Player->position());
  }
};

TEST_F(Outings, ShakingATreeCutsToItsViewDropsTheApplesOnceAndHandsBack) {
  startLevel(ModeIndex::Farm, 10);
  const Ref<dropapples> tree = playUntilStarted<dropapples>();
  ASSERT_TRUE(tree);
  const scene::Object& apple = *tree->apples.front();
  // The height is taken before the shake, as the base for both later checks of the fall.
  const float hanging = apple.position().y;

  ASSERT_TRUE(idleUntil([&] { return driver().MainCamera == tree->stillcame; }, 1.1f));
  // The player is made to leave and enter again while the task is running. That must neither offer
  // the button again nor start a second shake, which is why the sound is counted at the end.
  tree->object().deliverTrigger(scene::Contact::Exit, *driver().Player);
  tree->object().deliverTrigger(scene::Contact::Enter, *driver().Player);
  EXPECT_FALSE(canClick("Action"));
  // 2.3 seconds after the cut the apple has not moved at all, so exact equality holds. After 1.8
  // more, 4.1 in all, it has fallen over 2 units and the view and controls are back.
  run(2.3f);
  EXPECT_EQ(apple.position().y, hanging);
  EXPECT_FALSE(Controls::Instance->Playercontrols);
  run(1.8f);
  EXPECT_LT(apple.position().y, hanging - 2);
  EXPECT_EQ(timesPlayed("tree shake"), 1);
  EXPECT_EQ(render::Camera::main(), tree->maincam);
  EXPECT_TRUE(Controls::Instance->Playercontrols);
  EXPECT_THAT(driver().MiniMap->localScale(), IsNear(Vec3(1)));
}

TEST_F(Outings, TheGuideWaitsWithItsMarkerForAPlayerWhoLags) {
  startLevel(ModeIndex::Family, 6);
  const Patrolling_AI_Bot& mare = *Patrolling_AI_Bot::Instance;
  ASSERT_TRUE(playUntil([&] { return mare.wp_no == 3 && mare.start; }));
  // A whole minute without riding must not win the level, and the mare must still be within 1 unit
  // of waypoint 3 afterwards.
  EXPECT_FALSE(idleUntil(isWon, 60));
  EXPECT_THAT(mare.object().position(), IsNear(mare.waypoints[3]->position(), 1));
  EXPECT_GT(distanceToPlayer(mare.object()), 10);
  EXPECT_TRUE(mare.object().getInChildren<IconShow>(scene::Search::ActiveOnly));
  // Riding on from here still wins, so the wait is no dead end.
  EXPECT_TRUE(playUntil(isWon));
}

TEST_F(Outings, TheFamilyEatsWithThePlayerAndThenGoesBackToIt) {
  startLevel(ModeIndex::Family, 10);
  ASSERT_TRUE(playUntil([] { return bool(scene::find<Eat_Object_Family>()); }));
  run(0.5f);
  const auto plates = scene::findAll<Eat_Object_Family>();
  ASSERT_EQ(plates.size(), 2);
  // Each plate must be taken by the very member it was laid for, not by whichever came first.
  for (const auto& plate : plates) EXPECT_EQ(plate->Familymember, plate->AIcomponent);
  const auto guest = plates[0]->AIcomponent->get<animal::AiControl>();
  // While the guest eats, its target is something other than the player. Four seconds later the
  // player must be its target again; without this first check the second could pass though nothing
  // had changed.
  EXPECT_NE(guest->target, driver().Player);
  run(4);
  EXPECT_EQ(guest->target, driver().Player);
  // The level is won with the player idle, so nothing more has to be ridden to once the meal is
  // over.
  EXPECT_TRUE(idleUntil(isWon, 20));
}

TEST_F(Outings, TheRescueTakesEightSecondsAndTheGoatThenFollows) {
  startLevel(ModeIndex::Family, 11);
  ASSERT_TRUE(playUntil([] { return bool(scene::find<savefromdrowning>()); }));
  const Ref<savefromdrowning> rescue = scene::find<savefromdrowning>();
  // The two checks bracket the eight seconds: at 7.8 the goat is at its end point and the still
  // view holds, and at 8.2 the main camera is back.
  run(7.8f);
  EXPECT_THAT(rescue->Goat->position(), IsNear(rescue->endp->position(), 0.01f));
  EXPECT_EQ(render::Camera::main(), rescue->Stillcam);
  run(0.4f);
  EXPECT_EQ(render::Camera::main(), driver().MainCamera);
  ASSERT_TRUE(playUntil(isWon));
  EXPECT_LT(distanceToPlayer(*rescue->Goat), 6);
}

TEST_F(Outings, TheHerdAnswersKeysAndButtonsAndJumpsOnlyInAZone) {
  startLevel(ModeIndex::Family, 18);
  const auto herd = scene::find<JumpAllAnimals>()->animals;
  // Pointer events take screen pixels, and a button's position already is one once its z is
  // dropped.
  const auto pointOf = [](const scene::Object& button) { return Vec2(button.position()); };

  pointerDown(pointOf(*Controls::Instance->Sprint_btn));
  EXPECT_EQ(herd[0]->currentSpeedIndex(), 3);
  pointerUp(pointOf(*Controls::Instance->Sprint_btn));
  EXPECT_EQ(herd[0]->currentSpeedIndex(), 2);
  // A disabled member must ignore the key, so herd[1] stays at index 2 while herd[0] goes to 3.
  herd[1]->setEnabled(false);
  keyDown(input::Key::LeftShift);
  EXPECT_EQ(herd[0]->currentSpeedIndex(), 3);
  EXPECT_EQ(herd[1]->currentSpeedIndex(), 2);
  keyUp(input::Key::LeftShift);

  // Only herd[0] is put by the jump zone, 4 units along its negative z axis. herd[2] stays where
  // it was and shows that a jump outside a zone is refused.
  herd[0]->object().setPosition(scene::find<CheckJump>()->object().toWorld({0, 0.2f, -4}));
  for (const bool byKey : {false, true}) {
    // The wait comes before each press, so the key is tried 2.2 seconds after the button and its
    // jump is not mistaken for the first one.
    run(2);
    byKey ? tap(input::Key::Space) : tap(pointOf(*Controls::Instance->Jump_btn));
    run(0.2f);
    EXPECT_TRUE(herd[0]->isJumping()) << byKey;
    EXPECT_FALSE(herd[2]->isJumping()) << byKey;
  }
}

TEST_F(Outings, TheHerdWaitsForAPlayerWhoStopsAndTakesNoGateForHim) {
  startLevel(ModeIndex::Family, 18);
  const auto herd = scene::find<JumpAllAnimals>()->animals;
  ASSERT_TRUE(playUntil([&] { return herd[0]->object().position().x < -100; }));
  EXPECT_FALSE(idleUntil(isWon, 3));
  // The marker is held from before the long wait, so the check below is about this same gate and
  // not a later one.
  const Ref<IconShow> gate = scene::find<IconShow>();
  EXPECT_FALSE(idleUntil(isWon, 60));
  // The Ref is tested first because a gate that was taken may be destroyed, and isLive could not
  // then be asked.
  EXPECT_TRUE(gate && gate->isLive());
  for (const auto& member : herd) EXPECT_LT(distanceToPlayer(member->object()), 20);
}

}  // namespace
}  // namespace brindlemoor
