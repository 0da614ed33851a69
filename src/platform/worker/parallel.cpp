/*
 * Shares the indices out through one atomic counter, which the calling thread and its helpers draw
 * from until it runs out.
 */
#include "platform/worker/parallel.h"

#include <atomic>
#include <future>

namespace brindlemoor::worker {

void inParallel(int count, const std::function<void(int)>& job) {
  constexpr int mostThreads = 8;
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int index = next++; index < count; index = next++) job(index);
  };
  const int threads = std::min({count, mostThreads, int(std::thread::hardware_concurrency())});
  std::vector<std::future<void>> others;
  for (int thread = 1; thread < threads; ++thread) others.push_back(std::async(std::launch::async, work));
  work();
  // Waits for each helper and rethrows its exception; other threads still finish the remaining
  // indices.
  for (std::future<void>& other : others) other.get();
}

}  // namespace brindlemoor::worker
