#pragma once

#include <functional>

namespace brindlemoor::worker {

/// Runs `job(0)` to `job(count - 1)` on all cores and waits for them. The jobs must not touch the scene, its services
/// or each other's data. If one throws, so does this.
void inParallel(int count, const std::function<void(int)>& job);

}  // namespace brindlemoor::worker
