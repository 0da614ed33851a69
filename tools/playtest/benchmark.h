#pragma once

#include <string_view>

#include "playtest/registry.h"

namespace brindlemoor::playtest {

/// Prints one benchmark's results.
class Figures {
 public:
  explicit Figures(std::string benchmark) : benchmark(std::move(benchmark)) {}
  /// Prints "benchmark.name=value". End the name with its unit, as in "frame_ms".
  void report(std::string_view name, double value) const;

 private:
  std::string benchmark;
};

/// A file adds one with `const Benchmark benchmark("name", function);`.
using Benchmark = Registered<void(Figures&)>;

/// The mean wall-clock milliseconds of a call.
double millisecondsPerCall(const std::function<void()>& call, int calls = 1);

}  // namespace brindlemoor::playtest
