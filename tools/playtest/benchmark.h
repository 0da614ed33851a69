#pragma once

#include <chrono>
#include <string_view>

#include "playtest/registry.h"

namespace brindlemoor::playtest {

/// Prints one benchmark's results.
class Figures {
 public:
  explicit Figures(std::string benchmark) : benchmark(std::move(benchmark)) {}
  /// Prints "benchmark.name=value". End the name with its unit, as in "frame_ms".
  void report(std::string_view name, double value) const;
  void report(std::string_view name, std::string_view value) const;

 private:
  std::string benchmark;
};

/// A file adds one with `const Benchmark benchmark("name", function);`.
using Benchmark = Registered<void(Figures&)>;

/// Runs from its making.
struct Stopwatch {
  double milliseconds() const;

  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The mean wall-clock milliseconds of a call.
double millisecondsPerCall(const std::function<void()>& call, int calls = 1);

/// What this process has allocated and not freed.
double heapMegabytes();
/// The most that this process has held in memory since `forgetPeakMemory`.
double peakMegabytes();
void forgetPeakMemory();

}  // namespace brindlemoor::playtest
