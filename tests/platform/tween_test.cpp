/*
 * Runs tweens over simulated time and checks the values they write, when they complete and what
 * ends them. The tests start tweens for an owner component, let frames pass with run() or step(),
 * then compare the target's transform, the last number written or the count of completions with
 * figures worked out by hand.
 */
#include "platform/tween/tween.h"

#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using tween::Ease;
using tween::Loop;

class Tweens : public GameTest {
 protected:
  tween::Tween count(float seconds) {
    return tween::value(owner, 0, 10, seconds, [this](float now) { value = now; });
  }

  scene::Component& owner = make<scene::Component>();
  scene::Object& target = scene::create("target");
  // Starts outside the 0 to 10 that count() covers, so -1 means that no tween has written yet.
  float value = -1;
  int completions = 0;
};

TEST_F(Tweens, EasesFollowTheirCurves) {
  // For example, OutQuad is 1 - 0.75 * 0.75 = 0.4375 and InOutQuad is 2 * 0.25 * 0.25 = 0.125.
  // InBack is below 0 because it first backs away from its goal.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f},  {Ease::OutCubic, 0.5781f}, {Ease::OutSine, 0.3827f},
      {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f}};
  for (const auto& [ease, share] : atAQuarter) EXPECT_NEAR(tween::eased(ease, 0.25f), share, 0.0001f) << int(ease);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndLandsExactly) {
  tween::move(owner, target, {0.3f, 0, 0}, 1).delay(0.5f).onComplete([this] { ++completions; });
  run(0.25f);
  // Moved during the delay, so the way must start at 4.3. Half a second into the tween the default
  // ease has covered 0.75 of the 4 units: 4.3 - 3 = 1.3.
  target.setPosition({4.3f, 0, 0});
  run(0.75f);
  EXPECT_THAT(target.position(), IsNear({1.3f, 0, 0}));
  run(0.5f);
  EXPECT_EQ(target.position(), Vec3(0.3f, 0, 0));
  run(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyRealTimeRunsDuringAPause) {
  time::setScale(0);
  tween::scale(owner, target, Vec3(2), 0.5f);
  count(1).realTime();
  // Fires during the pause without asking for realTime(), unlike the scale tween, which stays at
  // its start.
  tween::delayedCall(owner, 0.4f, [this] { ++completions; });
  run(0.5f);
  EXPECT_EQ(target.localScale(), Vec3(1));
  EXPECT_NEAR(value, 5, 0.001f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopsRestartTurnBackOrCarryOn) {
  for (const auto& [kind, expected] :
       {std::pair{Loop::Restart, 2.5f}, {Loop::Yoyo, 7.5f}, {Loop::Incremental, 12.5f}}) {
    const tween::Tween looping = count(1).loops(tween::forever, kind);
    // A quarter into the second round: 2.5 from the start again, 10 - 2.5 on the way back, or 10 +
    // 2.5 when carrying on.
    run(1.25f);
    EXPECT_NEAR(value, expected, 0.001f);
    // An endless tween would go on writing to value in the next round.
    looping.kill();
  }
}

TEST_F(Tweens, NoDurationMeansFinishedEvenInAnEndlessLoop) {
  for (const float seconds : {0.0f, -1.0f, INFINITY}) {
    const tween::Tween instant = count(seconds).loops(tween::forever);
    step();
    // Puts -1 back, so the next duration cannot pass on the 10 left by this one.
    EXPECT_EQ(std::exchange(value, -1), 10);
    EXPECT_FALSE(instant.isActive());
  }
}

TEST_F(Tweens, TurnsTheShortestWayOrThroughTheWholeAngle) {
  // From 0 to 300 the short way is -60, so halfway is -30, read as 330; the whole angle gives 150.
  for (const auto& [turn, halfWay] : {std::pair{tween::Turn::Shortest, 330.0f}, {tween::Turn::WholeAngle, 150.0f}}) {
    target.setLocalEuler({});
    tween::rotateLocal(owner, target, {0, 0, 300}, 1, turn).ease(Ease::Linear);
    run(0.5f);
    EXPECT_NEAR(target.localEuler().z, halfWay, 0.01f);
    tween::killAll(target);
  }
}

TEST_F(Tweens, APunchSwingsBothWaysAndComesToRest) {
  tween::punchScale(owner, target, Vec3(0.3f), 0.4f, 6, 0.8f);
  float least = 1, most = 1;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    least = std::min(least, target.localScale().x);
    most = std::max(most, target.localScale().x);
  }
  EXPECT_GT(most, 1.2f);
  EXPECT_LT(least, 0.9f);
  EXPECT_EQ(target.localScale(), Vec3(1));
}

TEST_F(Tweens, ASequenceSkipsNoStepInALongFrameAndRepeatsFromItsStart) {
  tween::sequence(owner)
      .append(tween::move(owner, target, {1, 0, 0}, 0.02f).onComplete([this] { ++completions; }))
      .append(tween::moveY(owner, target, 8, 0.16f).ease(Ease::Linear))
      .loops(2);
  // One pass lasts 0.18 seconds. The first frame finishes the move and spends 0.08 of 0.16 on the
  // rise: 4. At 0.3 the second pass is 0.12 in, and 0.1 of 0.16 from height 0 gives 5.
  frameSeconds = 0.1f;
  step();
  EXPECT_THAT(target.position(), IsNear({1, 4, 0}));
  step(2);
  EXPECT_THAT(target.position(), IsNear({1, 5, 0}));
  step(5);
  EXPECT_THAT(target.position(), IsNear({1, 8, 0}));
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, OutlivesItsOwnersSwitchButNotItsOwnerOrTarget) {
  const tween::Tween moving = tween::move(owner, target, Vec3(1), 1).onComplete([this] { ++completions; });
  const tween::Tween counting = count(1).onComplete([this] { ++completions; });
  owner.object().setActive(false);
  target.destroy();
  run(0.5f);
  EXPECT_FALSE(moving.isActive());
  EXPECT_TRUE(counting.isActive());
  owner.object().destroy();
  run(1);
  // The tween ended with its owner, but calls through the handle must still be accepted.
  counting.delay(1).kill();
  EXPECT_LT(value, 6);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CancelReachesOnlyBoundTweens) {
  const tween::Tween free = tween::scale(owner, target, Vec3(2), 1);
  const tween::Tween bound = count(1).boundTo(target);
  EXPECT_TRUE(tween::isTweening(target));
  tween::cancel(target);
  EXPECT_FALSE(bound.isActive());
  EXPECT_FALSE(tween::isTweening(target));
  // The scale tween works on the target without being bound to it, so neither cancel() nor
  // isTweening() counts it.
  EXPECT_TRUE(free.isActive());
}

TEST_F(Tweens, CallbacksMayKillStartAndThrow) {
  tween::Tween victim;
  // Starts itself again from its own callback with no delay; each new call has to wait for a later
  // frame, or step() would never return.
  std::function<void()> again = [&] { tween::delayedCall(owner, 0, again); };
  again();
  // Started before its victim, so it runs first in the frame and value is never written.
  tween::delayedCall(owner, 0, [&] { victim.kill(); });
  victim = count(0);
  tween::value(owner, 0, 1, 1, [](float) { throw std::runtime_error("bad step"); });
  tween::delayedCall(owner, 0, [this] { ++completions; });
  step(3);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(completions, 1);
  // Once over three frames: a tween whose callback throws is ended, while the call started after
  // it still runs.
  EXPECT_EQ(timesLogged("bad step"), 1);
  expectError("bad step");
}

}  // namespace
}  // namespace brindlemoor
