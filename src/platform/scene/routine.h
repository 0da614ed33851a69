#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace brindlemoor::scene {

struct RunningRoutine;

/// What a routine can `co_await`; components make one with `seconds`, `nextFrame` and the like.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };
  Kind kind = Kind::GameTime;
  float seconds = 0;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    begin(*waiting.promise().running, waiting);
  }
  void await_resume() const {}

 private:
  void begin(RunningRoutine& running, std::coroutine_handle<> waiting) const;
};

/// A sequence of steps and waits. It does nothing until a component starts it or another routine awaits it.
/// Take its arguments by value: it outlives the call that makes it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      std::coroutine_handle<> caller;
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {caller}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Lets the one who started a routine stop it. An empty handle, or one of a finished routine, does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool isRunning() const;
  void stop();

 private:
  std::weak_ptr<RunningRoutine> routine;
};

}  // namespace brindlemoor::scene
