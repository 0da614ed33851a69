/*
 * Timers live in a service that ticks them in the `Timers` phase, while a `Timer` handle holds
 * only a weak pointer. Cancelling sets `over`, and the service erases ended or ownerless timers
 * after its pass.
 */
#include "platform/scene/timer.h"

#include "platform/scene/scene.h"

namespace brindlemoor::scene {

struct Timer::State {
  Ref<Component> owner;
  float duration;
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;
  double startedAt = time::now();
  bool over = false;
};

class Timer::Ticker : public Service {
 public:
  void onPhase(Phase phase) override {
    if (phase != Phase::Timers) return;
    // The count is taken beforehand, so a timer started by a callback gets its first tick in the
    // next pass.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
      State& timer = *timers[i];
      if (timer.owner && !timer.over) guarded(timer.owner.get(), [&] { tick(timer); });
    }
    std::erase_if(timers, [](const auto& timer) { return timer->over || !timer->owner; });
  }

  std::vector<std::shared_ptr<State>> timers;

 private:
  static void tick(State& timer) {
    // Capped at the duration: a 2 s timer ticked at 2.01 s reports exactly 2 to its last
    // `onUpdate`.
    const float elapsed = std::min(float(time::now() - timer.startedAt), timer.duration);
    if (timer.onUpdate) timer.onUpdate(elapsed);
    // If `onUpdate` cancelled the timer, `over` is already true and completion is skipped.
    // Otherwise it is set before `onComplete` runs, which then sees the timer as no longer
    // running.
    if (elapsed < timer.duration || std::exchange(timer.over, true)) return;
    if (timer.onComplete) timer.onComplete();
  }
};

Timer Timer::start(Component& owner, float duration, std::function<void()> onComplete,
                   std::function<void(float)> onUpdate) {
  Timer timer;
  timer.state = service<Ticker>().timers.emplace_back(
      std::make_shared<State>(State{owner, duration, std::move(onComplete), std::move(onUpdate)}));
  return timer;
}

bool Timer::isRunning() const {
  const auto running = state.lock();
  return running && !running->over && running->owner;
}

void Timer::cancel() {
  if (const auto running = state.lock()) running->over = true;
}

}  // namespace brindlemoor::scene
