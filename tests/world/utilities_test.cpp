/*
 * Checks small helpers that switch, destroy or turn objects, and a state machine, without any
 * level. Time moves on by `step` and `run`, so each effect can be tied to a frame or a moment. The
 * states used here write their entries and exits into one shared string, which shows their order
 * across states.
 */
#include "support/game_test.h"
#include "world/cutscene/shots.h"
#include "world/utility/finite_state_machine.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor {
namespace {

using Utilities = GameTest;

TEST_F(Utilities, EachTimedSwitchActsAtItsTimeAndNoSooner) {
  const auto thing = [](bool active) -> Ref<scene::Object> {
    scene::Object& object = scene::create("thing");
    object.setActive(active);
    return object;
  };
  const auto lit = thing(false), view = thing(false), opening = thing(true);
  const auto first = thing(false), second = thing(false), scaffold = thing(true);
  make<disbleTime>([&](auto& made) { made.SecondPartcle = lit; });
  make<FirstSceneCameraOnOf>([&](auto& made) {
    made.OnObject = view;
    made.OffObject = opening;
    made.OffTime = 1.5f;
  });
  make<OnWaitOnOff>([&](auto& made) {
    made.covers = {first, second};
    made.Disablecovers = {scaffold};
  });

  enum Fate { On, Off, Gone };
  struct Case {
    Ref<scene::Object> object;
    Fate fate;
    float seconds;
  };
  // Where the setup above gives no time, the seconds here are the component's own default.
  const Case cases[] = {{lit, On, 2},
                        {view, On, 1.5f},
                        {opening, Off, 1.5f},
                        {first, On, 1},
                        {scaffold, Off, 1},
                        {second, On, 2.3f},
                        {make<ofaftertime>([](auto& made) { made.time_ = 0.7f; }).object(), Off, 0.7f},
                        {make<OnForSec>().object(), Off, 2},
                        {make<DestroyObject>().object(), Gone, 0.3f},
                        {make<DestroyItSelf>().object(), Gone, 3}};
  for (float now = 0; now < 3.5f; now += frameSeconds, step()) {
    for (const Case& each : cases) {
      // Frames do not fall exactly on the switching time, so the 0.06 seconds on either side are
      // left out.
      if (std::abs(now - each.seconds) < 0.06f) continue;
      // A destroyed object cannot be asked whether it is active, so the Ref is tested first.
      const Fate state = !each.object ? Gone : each.object->activeSelf() ? On : Off;
      // One comparison covers both sides: the fate must not have come before its time and must
      // hold in each frame after it.
      ASSERT_EQ(state == each.fate, now > each.seconds) << "case " << &each - cases << " at " << now;
    }
  }
}

TEST_F(Utilities, AnObjectShownAgainStaysForItsWholeTime) {
  scene::Object& notice = make<OnForSec>().object();
  run(1);
  // Hiding and showing must start the count afresh. At 2.9 seconds in all the notice is still
  // there, 1.9 after it was shown again, and it goes by 2.1.
  notice.setActive(false);
  notice.setActive(true);
  run(1.9f);
  EXPECT_TRUE(notice.activeSelf());
  run(0.2f);
  EXPECT_FALSE(notice.activeSelf());
}

TEST_F(Utilities, SpinningCountsFramesAndTurningLeavesAnObjectWhereItIs) {
  scene::Object &wheel = make<rotation>().object(), &vane = scene::create("vane"), &mark = scene::create("mark");
  mark.setPose({{5, 0, 5}, math::euler(0, 70, 0)});
  make<positionset>([&](auto& made) {
    made.Obj = vane;
    made.spawnpos = mark;
    made.rotation_only = true;
  });
  step(10);
  // Longer frames must not change the spin: 20 frames at 2 degrees give 40, whereas a spin by time
  // would reach 20 + 60 = 80.
  frameSeconds *= 3;
  step(10);
  EXPECT_NEAR(wheel.euler().y, 40, 0.01f);
  EXPECT_NEAR(vane.euler().y, 70, 0.01f);
  // The mark stands at (5, 0, 5), but with rotation_only just its turn of 70 degrees is taken
  // over.
  EXPECT_THAT(vane.position(), IsNear({}));
}

/// Writes down when it is entered and left.
struct TracedState : State {
  TracedState(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}
  void OnEnter() override { trace += "+" + name; }
  // With `next` unset the state returns itself and stays. A `next` that holds null is returned as
  // null and ends the machine, which is why it is an optional around a pointer.
  std::shared_ptr<State> OnUpdate() override { return next.value_or(shared_from_this()); }
  void OnExit() override { trace += "-" + name; }

  std::string name;
  std::string& trace;
  std::optional<std::shared_ptr<State>> next;
};

TEST_F(Utilities, TheStateMachineEntersAndLeavesOnlyOnAChange) {
  std::string trace;
  const auto a = std::make_shared<TracedState>("a", trace), b = std::make_shared<TracedState>("b", trace);
  auto& machine = make<FiniteStateMachine>();
  machine.InitializeStateMachine(a, true);
  step(3);
  EXPECT_EQ(trace, "+a");

  a->next = b;
  b->next = nullptr;
  // The first step goes from a to b, then b answers null and the machine stops. b is not left at
  // that point, so the trace has no "-b".
  step(3);
  EXPECT_EQ(trace, "+a-a+b");
  EXPECT_FALSE(machine.isRunning);

  trace.clear();
  // With true, the state still held is left first, which brings the late "-b". With false, the
  // next call enters b without leaving a.
  machine.InitializeStateMachine(a, true);
  machine.InitializeStateMachine(b, false);
  EXPECT_EQ(trace, "-b+a+b");
  EXPECT_TRUE(machine.isRunning);
  machine.InitializeStateMachine(nullptr, false);
  step();
  EXPECT_FALSE(machine.isRunning);
}

}  // namespace
}  // namespace brindlemoor
