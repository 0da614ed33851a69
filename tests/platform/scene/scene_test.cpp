/*
 * Pins down when the hooks, routines, delayed calls, events and scene loads of a component run,
 * and in what order. A Probe writes a line such as "a enable" into the fixture's journal for each
 * hook it gets, and a test compares the whole journal with the expected lines. Through its map of
 * calls, a probe can also switch, destroy or create things from within a hook. Activation reaches
 * the hooks at once, while destruction and loading wait for a frame, so many tests step before
 * they look.
 */
#include "platform/scene/timer.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes each of its hooks into a journal, and runs whatever a test has hung on that hook.
class Probe : public scene::Component {
 public:
  explicit Probe(Journal& journal) : journal(journal) {}

  // The line is written before the call runs, so a hook that fails or destroys something still
  // leaves its trace ahead of what it causes.
  void note(const std::string& hook) {
    journal.push_back(object().name() + " " + hook);
    if (const auto call = on.find(hook); call != on.end()) call->second();
  }
  void ping() { note("ping"); }

  // The text is taken by value because it must live on inside the routine: the caller's string is
  // gone by the time the wait ends.
  scene::Routine waitThenNote(scene::Wait wait, std::string text) {
    co_await wait;
    note(text);
  }
  // Waits for a whole routine each time, so "outer" can come only after "inner" has been noted,
  // and no sooner than a frame later.
  scene::Routine twoSteps() {
    note("begun");
    co_await waitThenNote(seconds(1), "inner");
    co_await waitThenNote(nextFrame(), "outer");
  }

  using Component::endOfFrame, Component::physicsStep, Component::realSeconds, Component::seconds;
  std::map<std::string, std::function<void()>> on;

 private:
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onTriggerEnter(scene::Object&) override { note("trigger"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  // Returns true for the message it takes; with any other one the sender learns that nobody
  // received it.
  bool onMessage(std::string_view message) override { return message == "OnLand"; }

  // Only a reference, so the journal has to outlive every probe, including their last hooks.
  Journal& journal;
};

// Kept apart from Probe so that tests which do not care about the frame hooks have no lines from
// them in the journal.
class FrameProbe : public Probe {
  using Probe::Probe;
  void onPhysicsStep() override { note("physics"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
};

class Scene : public GameTest {
 protected:
  // The journal is destroyed before the base class and its application. Ending the application
  // here lets probes write their "destroy" lines while the journal still exists.
  ~Scene() override { application.reset(); }

  template <class T = Probe>
  T& probe(std::string name, bool active = true) {
    scene::Object& object = scene::create(std::move(name));
    // Set before the component is added, so an inactive probe gets no "create" until its object is
    // activated.
    object.setActive(active);
    return object.add<T>(journal);
  }
  /// A probe that has had its first frame, with nothing in the journal.
  template <class T = Probe>
  T& settled(std::string name) {
    T& made = probe<T>(std::move(name));
    step();
    journal.clear();
    return made;
  }
  // Empties the journal as it hands it over, so each check sees only what came after the one
  // before.
  Journal take() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(Scene, HooksWaitUntilEverythingIsBuiltAndActive) {
  Probe *disabled = nullptr, *inactive = nullptr;
  scene::assemble([&] {
    probe("a");
    disabled = &probe("b");
    disabled->setEnabled(false);
    inactive = &probe("c", false);
    EXPECT_THAT(journal, IsEmpty());
  });
  step();
  // A disabled component on an active object is created but not enabled; one on an inactive object
  // gets neither hook.
  EXPECT_THAT(take(), ElementsAre("a create", "b create", "a enable", "a first"));

  inactive->object().setActive(true);
  EXPECT_THAT(take(), ElementsAre("c create", "c enable"));
  disabled->setEnabled(true);
  step();
  // First frames follow the order of creation: b comes before c although it was switched on after
  // it.
  EXPECT_THAT(take(), ElementsAre("b enable", "b first", "c first"));
}

TEST_F(Scene, AFrameRunsInItsOrder) {
  // A frame as long as one physics step, so the physics hook has its place in the order.
  frameSeconds = time::physicsStep;
  Probe& a = probe<FrameProbe>("a");
  journal.clear();
  application->world.post([&] { a.note("posted"); });
  a.after(0, &Probe::ping);
  a.startRoutine(a.waitThenNote(a.endOfFrame(), "end"));
  a.startRoutine(a.waitThenNote(a.physicsStep(), "stepped"));
  scene::Timer::start(a, 0, [&] { a.note("timer"); });
  // Asked for before the frame begins, yet the object still goes through all of it and is taken
  // down at the very end.
  a.object().destroy();
  step();
  EXPECT_THAT(take(), ElementsAre("a posted", "a first", "a physics", "a stepped", "a frame", "a ping", "a timer",
                                  "a late", "a end", "a disable", "a destroy"));
}

TEST_F(Scene, FirstFramesTakeInWhatTheySwitchOnAndComeBeforeTriggers) {
  Probe& driver = probe("driver");
  Probe& level = probe("level", false);
  Probe& hud = probe("hud");
  driver.on["first"] = [&] { level.object().setActive(true); };
  journal.clear();
  // Called without a step: delivering a trigger first runs the first-frame hooks that are due,
  // among them that of the level which the driver switches on meanwhile.
  hud.object().deliverTrigger(scene::Contact::Enter, driver.object());
  EXPECT_THAT(take(),
              ElementsAre("driver first", "level create", "level enable", "level first", "hud first", "hud trigger"));
}

TEST_F(Scene, HooksMaySwitchAndDestroyAnything) {
  // Too short for a physics step to fall due, which keeps "physics" out of the journal.
  frameSeconds = 0.001f;
  Probe& a = settled<FrameProbe>("a");
  Probe& b = settled<FrameProbe>("b");
  const Ref<Probe> c = settled<FrameProbe>("c");
  // Switching b off works at once, so b has no frame, while a is only marked for destruction and
  // still gets its late hook.
  a.on["frame"] = [&] {
    b.object().setActive(false);
    a.object().destroy();
  };
  a.on["destroy"] = [&] {
    c->destroy();
    // A child added to an object that is being destroyed goes through its whole life in the same
    // frame, ahead of c.
    a.object().addChild("late").add<Probe>(journal);
  };
  step();
  EXPECT_THAT(take(),
              ElementsAre("a frame", "b disable", "c frame", "a late", "c late", "a disable", "a destroy",
                          "late create", "late enable", "late disable", "late destroy", "c disable", "c destroy"));
  EXPECT_FALSE(c);
  b.object().setActive(true);
  step();
  // Coming back brings no second "create" or "first".
  EXPECT_THAT(take(), ElementsAre("b enable", "b frame", "b late"));
}

TEST_F(Scene, AnEmptyRefEndsOnlyTheHookThatFollowsIt) {
  const Ref<scene::Object> gone = scene::create("gone");
  gone->destroy();
  // The step inside settled() completes the destruction, so the reference is empty from here on.
  Probe& a = settled("a");
  a.on["inner"] = [&] { gone->setActive(true); };
  a.startRoutine(a.twoSteps());
  a.after(1.5f, &Probe::ping);
  run(2);
  // Using the empty reference in "inner" ends the routine before "outer", but the call delayed by
  // 1.5 s still comes.
  EXPECT_THAT(take(), ElementsAre("a begun", "a inner", "a ping"));
  expectError("Probe on 'a'");
}

TEST_F(Scene, DelayedCallsOutliveDeactivationAndRoutinesOutliveDisabling) {
  struct Case {
    const char* name;
    std::function<void(Probe&)> interfere;
    bool called, resumed;
  };
  for (const auto& [name, interfere, called, resumed] :
       {Case{"disabled", [](Probe& p) { p.setEnabled(false); }, true, true},
        {"deactivated for a moment", [](Probe& p) { p.object().setActive(false), p.object().setActive(true); }, true,
         false},
        {"routines stopped", [](Probe& p) { p.stopAllRoutines(); }, true, false},
        {"destroyed", [](Probe& p) { p.object().destroyAfter(0.5f); }, false, false}}) {
    SCOPED_TRACE(name);
    Probe& a = settled("a");
    a.after(1, &Probe::ping);
    a.startRoutine(a.twoSteps());
    interfere(a);
    // Both waits end after 1 s; the remaining 0.1 s leaves room for the further frame that "outer"
    // needs.
    run(1.1f);
    // The expected flag counts as 1 or 0. Each round starts with an empty journal, and calls from
    // earlier rounds have already run or been dropped.
    EXPECT_EQ(std::ranges::count(journal, "a ping"), called);
    EXPECT_EQ(std::ranges::count(journal, "a outer"), resumed);
  }
}

TEST_F(Scene, ARoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
  Probe& a = settled("a");
  a.on["inner"] = [&] { a.object().setActive(false); };
  const scene::RoutineHandle routine = a.startRoutine(a.twoSteps());
  run(2);
  // The routine is not cut off in the middle of "inner"; it ends when it reaches the wait that
  // follows.
  EXPECT_THAT(take(), ElementsAre("a begun", "a inner", "a disable"));
  EXPECT_FALSE(routine.isRunning());
}

TEST_F(Scene, APauseStopsOnlyGameTimeAndALongFrameIsCapped) {
  Probe& a = settled("a");
  a.startRoutine(a.waitThenNote(a.seconds(1), "game"));
  a.startRoutine(a.waitThenNote(a.realSeconds(1), "real"));
  a.startRoutine(a.waitThenNote(a.physicsStep(), "physics"));
  time::setScale(0);
  // With the scale at 0 neither game seconds nor physics steps pass, so only the wait in real time
  // ends.
  run(2);
  EXPECT_THAT(take(), ElementsAre("a real"));

  time::setScale(1);
  frameSeconds = 5;
  // Each 5 s frame counts for only about 0.1 s of game time: nine make 0.9, short of the 1 s wait,
  // and the tenth completes it.
  step(9);
  EXPECT_THAT(take(), ElementsAre("a physics"));
  step();
  EXPECT_THAT(take(), ElementsAre("a game"));
}

TEST_F(Scene, ALoadEndsTheOldSceneFirstAndSparesWhatIsPersistent) {
  application->world.registerScene("Meadow", [this] { probe("new"); });
  settled("old");
  const Ref<Probe> kept = settled("kept");
  kept->object().makePersistent();

  // An unknown name is reported as an error and leaves the current scene as it is.
  scene::load("nowhere");
  step();
  expectError("nowhere");
  EXPECT_THAT(take(), IsEmpty());

  scene::load("meadow");
  step();
  // The old scene is gone before the new one is created. The name is found whatever its case, and
  // the active name has the spelling it was registered with.
  EXPECT_THAT(take(), ElementsAre("old disable", "old destroy", "new create", "new enable"));
  EXPECT_TRUE(kept);
  EXPECT_EQ(scene::activeName(), "Meadow");
}

TEST_F(Scene, AHeldBackLoadCreatesNothingAndHoldsUpNoOther) {
  application->world.registerScene("held", [this] { probe("held"); });
  application->world.registerScene("next", [this] { probe("next"); });
  const auto held = scene::loadAsync("held", scene::LoadMode::Additive);
  // The held load was asked for first, yet the later one must finish and replace the scene without
  // waiting for it.
  held->allowActivation = false;
  const auto next = scene::loadAsync("next");
  step(5);
  EXPECT_THAT(take(), ElementsAre("next create", "next enable", "next first"));
  EXPECT_TRUE(next->done);
  // Progress stops here until activation is allowed.
  EXPECT_EQ(held->progress, 0.9f);

  held->allowActivation = true;
  step();
  scene::unloadAsync("next");
  step();
  EXPECT_THAT(take(), ElementsAre("held create", "held enable", "held first", "next disable", "next destroy"));
  // Once "next" is unloaded, the scene that was added beside it becomes the active one.
  EXPECT_EQ(scene::activeName(), "held");
}

TEST_F(Scene, ChildrenFollowTheirParentAndCanChangeItInPlace) {
  scene::Object& horse = scene::create("horse");
  scene::Object& rider = horse.addChild("rider", {0, 1, 1});
  EXPECT_THAT(rider.position(), IsNear(Vec3(0, 1, 1)));
  horse.setPose({{10, 0, 0}, math::euler(0, 90, 0)});
  horse.setLocalScale(Vec3(2));
  // The offset (0, 1, 1) doubles to (0, 2, 2), the turn takes +z to +x and gives (2, 2, 0), and
  // the horse's position adds 10 to x.
  EXPECT_THAT(rider.position(), IsNear(Vec3(12, 2, 0)));

  // Keeps the rider's place in the world, so the parent's turn and scale pass into its own. It
  // must come before the destruction, which would take a child along.
  rider.setParent(nullptr);
  horse.destroy();
  step();
  EXPECT_THAT(rider.position(), IsNear(Vec3(12, 2, 0)));
  EXPECT_THAT(rider.forward(), IsNear(math::right));
  EXPECT_THAT(rider.localScale(), IsNear(Vec3(2)));
}

TEST_F(Scene, EventHandlersAreKnownByOwnerAndMethodAndDieWithTheOwner) {
  Probe &a = settled("a"), &b = settled("b"), &c = settled("c");
  scene::Event<> event;
  event.add(a, [] { throw std::runtime_error("broken handler"); });
  for (Probe* each : {&a, &b, &b, &c}) event.add(*each, &Probe::ping);
  // Removes both entries of b at once, since they have the same owner and method.
  event.remove(b, &Probe::ping);
  c.destroy();
  step();
  journal.clear();
  // The handler that throws is the first in line; its error is reported and the next one is still
  // called.
  event();
  EXPECT_THAT(take(), ElementsAre("a ping"));
  expectError("broken handler");
}

TEST_F(Scene, OnlyARequiredMessageMindsHavingNoReceiver) {
  scene::Object& object = settled("a").object();
  object.sendMessage("OnLand", scene::Receiver::Required);
  object.sendMessage("OnFall");
  // No component takes this message, nor "OnFall" above, but only this one is required and so
  // reported.
  object.sendMessage("OnExternalVelocity", scene::Receiver::Required);
  expectError("OnExternalVelocity");
}

TEST_F(Scene, ANewApplicationStartsFromTheSameState) {
  // Static, so it lives through both restarts and shows that its value goes back to 5 with each
  // new application.
  static const scene::RunState<int> counter{5};
  const Ref<Probe> old = settled("a");
  *counter = 9;
  restart();
  // Drawn straight after a restart, so that it is compared with the first value of another fresh
  // application.
  const float first = scene::random().value();
  restart();
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(scene::random().value(), first);
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace brindlemoor
