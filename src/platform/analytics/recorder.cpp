/*
 * Keeps the latest event names in memory and, given a folder, appends each event as a JSON line
 * through a worker. Lines wait in a bounded queue until collection is on, then each becomes a job
 * of its own. The crash settings are remembered here, so that a change to either one can be
 * applied with the other.
 */
#include "platform/analytics/recorder.h"

#include <ctime>
#include <fstream>

#include "platform/analytics/crash_report.h"
#include "platform/scene/world.h"

namespace brindlemoor::analytics {
namespace {

constexpr std::size_t mostEventsInMemory = 1000;
constexpr float checkSeconds = 0.05f;

void pushBounded(std::deque<std::string>& list, std::string entry) {
  list.push_back(std::move(entry));
  if (list.size() > mostEventsInMemory) list.pop_front();
}

std::string jsonLine(std::string_view name) {
  std::string escaped;
  for (const char c : name) {
    const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ';
    escaped += plain ? std::string(1, c) : fmt::format("\\u{:04x}", int(c));
  }
  return fmt::format("{{\"time\":{},\"event\":\"{}\"}}\n", std::time(nullptr), escaped);
}

DependencyCheck prepare(const std::filesystem::path& folder) {
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  return {error ? DependencyStatus::StorageUnavailable : DependencyStatus::Available};
}

Recorder& recorder() { return scene::service<Recorder>(); }

}  // namespace

void Recorder::logEvent(std::string_view name) {
  pushBounded(recent, std::string(name));
  if (folder.empty()) return;
  // The line takes its time here, so an event that waits for collection still carries the moment
  // it was logged.
  pushBounded(waitingLines, jsonLine(name));
  writeWaitingLines();
}

void Recorder::checkDependencies(std::function<void(const DependencyCheck&)> then) {
  // The world is looked up now, in the caller's context, because the job runs later and must post
  // its answer there.
  worker.after(checkSeconds, [this, then, &world = scene::World::current()] {
    DependencyCheck check;
    try {
      check = prepare(folder);
    } catch (const std::exception& failure) {
      check.fault = failure.what();
    }
    world.post([then, check] { then(check); });
  });
}

void Recorder::setCollectionEnabled(bool enabled) {
  collecting = enabled;
  writeWaitingLines();
}

void Recorder::setCrashCollectionEnabled(bool enabled) {
  collectsCrashes = enabled;
  if (enabled && !folder.empty()) {
    startCrashReports(folder / "crash.txt", crashesAreFatal);
  } else {
    stopCrashReports();
  }
}

void Recorder::reportUncaughtExceptionsAsFatal(bool fatal) {
  crashesAreFatal = fatal;
  // Passes the new flag to a handler that is already installed; with collection off, this leaves
  // it off.
  setCrashCollectionEnabled(collectsCrashes);
}

void Recorder::onPhase(scene::Phase phase) {
  if (phase == scene::Phase::Clicks) worker.step();
}

void Recorder::writeWaitingLines() {
  if (!collecting) return;
  for (const std::string& line : std::exchange(waitingLines, {})) worker.soon([this, line] { append(line); });
}

void Recorder::append(const std::string& line) const {
  const std::filesystem::path file = folder / "analytics.jsonl";
  std::error_code error;
  // When there is no file yet, file_size sets the error and returns the largest value, so the size
  // alone would ask for a rename. The check comes before the append: a file of 262,143 bytes still
  // takes one more line.
  if (std::filesystem::file_size(file, error) >= longestFileBytes && !error) {
    std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
  }
  // Without the flush, a failed write could go unnoticed until the stream closes, after the test.
  if (!(std::ofstream(file, std::ios::app) << line).flush()) {
    log::warning("An analytics event could not be written to {}.", file.string());
  }
}

std::string_view nameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "StorageUnavailable";
}

void logEvent(std::string_view name) { recorder().logEvent(name); }

void checkDependencies(std::function<void(const DependencyCheck&)> then) {
  recorder().checkDependencies(std::move(then));
}

void setCollectionEnabled(bool enabled) { recorder().setCollectionEnabled(enabled); }

void setCrashCollectionEnabled(bool enabled) { recorder().setCrashCollectionEnabled(enabled); }

void reportUncaughtExceptionsAsFatal(bool fatal) { recorder().reportUncaughtExceptionsAsFatal(fatal); }

}  // namespace brindlemoor::analytics
