#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace brindlemoor::worker {

enum class Pacing {
  Threaded,  ///< On a thread of its own, by the wall clock.
  Stepped,   ///< Inside `step`, by the world's real time, so that a run can be repeated exactly.
};

/// Runs jobs after a delay, one at a time; those that fall due together run in the order they were given.
class Worker {
 public:
  explicit Worker(Pacing pacing);
  /// Finishes the jobs that are due and drops the others.
  ~Worker();

  void after(float seconds, std::function<void()> job);
  void soon(std::function<void()> job) { after(0, std::move(job)); }
  /// Runs the due jobs of a stepped worker.
  void step();
  /// Its thread has not yet finished every job that is due. Never true for a stepped worker.
  bool isBehind() const;

 private:
  double now() const;
  bool hasDueJob() const { return !jobs.empty() && jobs.begin()->first <= now(); }
  void runDueJobs(std::unique_lock<std::mutex>& lock);
  void work();

  const Pacing pacing;
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::multimap<double, std::function<void()>> jobs;
  bool busy = false;
  bool ending = false;
  std::thread thread;
};

}  // namespace brindlemoor::worker
