/*
 * Starts coroutines for components, keeps a `RunningRoutine` record for each, and resumes them
 * when their waits end. Awaiting a `Wait` fills in that record through `Wait::begin`, and
 * `resumeIf` reads it to choose whom to resume. Stopping a routine only sets `over`; its record
 * leaves the list when a `resumeIf` pass finishes. Delayed calls have a list of their own and run
 * before the timed routines.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/scene.h"

namespace brindlemoor::scene {
namespace {

/// Steps such as 1/30 s do not add up exactly; without this a wait could last a frame too long.
constexpr double slack = 0.00001;

}  // namespace

void Wait::begin(RunningRoutine& running, std::coroutine_handle<> waiting) const {
  running.resumeAt = waiting;
  running.waitingFor = kind;
  running.due = (kind == Kind::RealTime ? time::realNow() : time::now()) + seconds;
  running.waitingSince = time::frameCount();
}

bool RoutineHandle::isRunning() const {
  const auto running = routine.lock();
  return running && !running->over;
}

void RoutineHandle::stop() {
  if (const auto running = routine.lock()) running->over = true;
}

void Scheduler::schedule(float seconds, std::function<bool()> wanted, std::function<void()> call) {
  calls.push_back({time::now() + seconds, std::move(wanted), std::move(call)});
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  if (!owner.object().activeInHierarchy()) {
    log::warning("{} on '{}' cannot start a routine while inactive", owner.typeName(), owner.object().name());
    return {};
  }
  const Routine::Handle body = routine.handle;
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{owner, std::move(routine), body});
  // Must come before the first resume, because a `Wait` inside the body follows this pointer.
  body.promise().running = running.get();
  owner.hasRoutines = true;
  routines.push_back(running);
  // Runs the body up to its first wait right here, so a routine without waits is already over when
  // `start` returns.
  resume(*running);
  return RoutineHandle(running);
}

void Scheduler::stopRoutinesOf(Component& owner) {
  if (!std::exchange(owner.hasRoutines, false)) return;
  for (const auto& routine : routines) {
    if (routine->owner == &owner) routine->over = true;
  }
}

void Scheduler::runTimed() {
  makeDueCalls();
  resumeIf([](const RunningRoutine& routine) {
    // A wait of 0 seconds begun in this frame therefore still lasts until the next one.
    if (routine.waitingSince == time::frameCount()) return false;
    if (routine.waitingFor == Wait::Kind::GameTime) return time::now() + slack >= routine.due;
    return routine.waitingFor == Wait::Kind::RealTime && time::realNow() + slack >= routine.due;
  });
}

void Scheduler::resumeAll(Wait::Kind kind) {
  resumeIf([kind](const RunningRoutine& routine) { return routine.waitingFor == kind; });
}

void Scheduler::clear() {
  calls.clear();
  routines.clear();
}

void Scheduler::makeDueCalls() {
  std::list<DelayedCall> due;
  const double now = time::now() + slack;
  for (auto next = calls.begin(); next != calls.end();) {
    // Steps on first, because the splice moves this node, and any iterator to it, into `due`.
    const auto call = next++;
    if (call->due <= now || !call->wanted()) due.splice(due.end(), calls, call);
  }
  due.sort([](const DelayedCall& a, const DelayedCall& b) { return a.due < b.due; });
  for (const DelayedCall& call : due) {
    // Asked again, since an earlier call of this batch may have changed the answer.
    if (call.wanted()) call.call();
  }
}

void Scheduler::resumeIf(const std::function<bool(const RunningRoutine&)>& ready) {
  // By index, and only over those there are now: a routine may start others.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    // Refers to the record itself, not to its slot: a routine started meanwhile may reallocate the
    // vector.
    RunningRoutine& routine = *routines[i];
    if (!routine.over && ready(routine)) resume(routine);
  }
  std::erase_if(routines, [](const auto& routine) { return routine->over; });
}

void Scheduler::resume(RunningRoutine& routine) {
  routine.resumeAt.resume();
  if (!routine.body.handle.done()) return;
  routine.over = true;
  // Rethrows what the body threw, inside the guard of its owner.
  guarded(routine.owner.get(), [&] { routine.body.await_resume(); });
}

}  // namespace brindlemoor::scene
