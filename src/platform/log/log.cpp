/*
 * One mutex guards both the sink and the switch, so lines from several threads are delivered one
 * at a time.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>

namespace brindlemoor::log {
namespace {

std::mutex mutex;
Sink currentSink;
bool switchedOn = true;

}  // namespace

void write(Level level, std::string_view line) {
  const std::lock_guard lock(mutex);
  if (!switchedOn) return;
  // The sink runs with the mutex held, so it must not call this log itself.
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
}

void setSink(Sink sink) {
  const std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

void setEnabled(bool enabled) {
  const std::lock_guard lock(mutex);
  switchedOn = enabled;
}

}  // namespace brindlemoor::log
