#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace brindlemoor::scene {

struct RunningRoutine {
  Ref<Component> owner;
  Routine body;
  std::coroutine_handle<> resumeAt;  ///< The innermost routine, when one awaits another.
  Wait::Kind waitingFor = Wait::Kind::GameTime;
  double due = 0;
  std::uint64_t waitingSince = 0;  ///< A frame number.
  bool over = false;
};

/// Keeps the delayed calls and the waiting routines.
class Scheduler {
 public:
  /// The call is dropped when `wanted` says no.
  void schedule(float seconds, std::function<bool()> wanted, std::function<void()> call);
  RoutineHandle start(Component& owner, Routine routine);
  void stopRoutinesOf(Component& owner);

  /// Makes the calls that are due, earliest first, then resumes the routines whose time has come.
  void runTimed();
  /// Resumes the routines that wait for a physics step or for the end of the frame.
  void resumeAll(Wait::Kind kind);
  void clear();

 private:
  struct DelayedCall {
    double due;
    std::function<bool()> wanted;
    std::function<void()> call;
  };

  void makeDueCalls();
  void resumeIf(const std::function<bool(const RunningRoutine&)>& ready);
  static void resume(RunningRoutine& routine);

  std::list<DelayedCall> calls;
  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace brindlemoor::scene
