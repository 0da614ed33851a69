/*
 * Prints figures as name=value lines and reads the clock and the memory for the benchmarks. The
 * memory figures come from glibc's allocator and Linux's /proc.
 */
#include "playtest/benchmark.h"

#include <fstream>

#include <fmt/format.h>
#include <malloc.h>

namespace brindlemoor::playtest {

// Whole numbers are printed without decimals and others with four: 1280 gives "1280" and 2.5 gives
// "2.5000".
void Figures::report(std::string_view name, double value) const {
  report(name, fmt::format("{:.{}f}", value, value == std::floor(value) ? 0 : 4));
}

void Figures::report(std::string_view name, std::string_view value) const {
  fmt::print("{}.{}={}\n", benchmark, name, value);
  std::fflush(stdout);
}

double Stopwatch::milliseconds() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double millisecondsPerCall(const std::function<void()>& call, int calls) {
  const Stopwatch watch;
  for (int i = 0; i < calls; ++i) call();
  return watch.milliseconds() / calls;
}

double heapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted only in hblkhd.
  return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

void forgetPeakMemory() {
  // Freed memory goes back to the system first, because the reset sets the peak to what is
  // resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace brindlemoor::playtest
