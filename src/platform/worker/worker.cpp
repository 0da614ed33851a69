/*
 * Keeps jobs sorted by due time and runs them on a thread or inside `step`. The mutex guards the
 * queue and both flags, but is released while a job runs, so a job may itself call `after`.
 */
#include "platform/worker/worker.h"

#include <chrono>

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace brindlemoor::worker {

using Seconds = std::chrono::duration<double>;

Worker::Worker(Pacing pacing) : pacing(pacing) {
  if (pacing == Pacing::Threaded) thread = std::thread(&Worker::work, this);
}

Worker::~Worker() {
  if (pacing == Pacing::Stepped) {
    step();
    return;
  }
  {
    const std::lock_guard lock(mutex);
    ending = true;
  }
  changed.notify_one();
  // The thread runs what is due before it looks at `ending`.
  thread.join();
}

void Worker::after(float seconds, std::function<void()> job) {
  const std::lock_guard lock(mutex);
  jobs.emplace(now() + seconds, std::move(job));
  changed.notify_one();
}

void Worker::step() {
  if (pacing != Pacing::Stepped) return;
  std::unique_lock lock(mutex);
  runDueJobs(lock);
}

bool Worker::isBehind() const {
  const std::lock_guard lock(mutex);
  return pacing == Pacing::Threaded && (busy || hasDueJob());
}

double Worker::now() const {
  if (pacing == Pacing::Stepped) return time::realNow();
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Worker::runDueJobs(std::unique_lock<std::mutex>& lock) {
  while (hasDueJob()) {
    std::function<void()> job = std::move(jobs.extract(jobs.begin()).mapped());
    busy = true;
    lock.unlock();
    // The job is handed over as a temporary, so what it captured is destroyed before the mutex is
    // locked again.
    scene::guarded(nullptr, std::exchange(job, nullptr));
    lock.lock();
    busy = false;
  }
}

void Worker::work() {
  std::unique_lock lock(mutex);
  for (runDueJobs(lock); !ending; runDueJobs(lock)) {
    if (jobs.empty()) {
      changed.wait(lock);
    } else {
      // A new job wakes this early, so one that is due sooner is not overslept.
      changed.wait_for(lock, Seconds(jobs.begin()->first - now()));
    }
  }
}

}  // namespace brindlemoor::worker
