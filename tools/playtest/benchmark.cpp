#include "playtest/benchmark.h"

#include <chrono>

#include <fmt/format.h>

namespace brindlemoor::playtest {

void Figures::report(std::string_view name, double value) const {
  fmt::print("{}.{}={:.{}f}\n", benchmark, name, value, value == std::floor(value) ? 0 : 4);
  std::fflush(stdout);
}

double millisecondsPerCall(const std::function<void()>& call, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) call();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace brindlemoor::playtest
