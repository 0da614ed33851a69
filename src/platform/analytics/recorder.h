#pragma once

#include <deque>
#include <filesystem>

#include "platform/analytics/analytics.h"
#include "platform/scene/service.h"
#include "platform/worker/worker.h"

namespace brindlemoor::analytics {

/// The service behind the functions of "analytics.h". Events become lines of "analytics.jsonl" in the save folder, and
/// an uncaught exception becomes "crash.txt". Nothing leaves the machine.
class Recorder : public scene::Service {
 public:
  /// A file this long becomes "analytics.old.jsonl", in place of the one before.
  static constexpr std::uintmax_t longestFileBytes = 256 * 1024;

  /// With no folder it writes nothing.
  Recorder(worker::Pacing pacing, std::filesystem::path saveFolder) : folder(std::move(saveFolder)), worker(pacing) {}
  ~Recorder() override { setCrashCollectionEnabled(false); }

  void logEvent(std::string_view name);
  void checkDependencies(std::function<void(const DependencyCheck&)> then);
  void setCollectionEnabled(bool enabled);
  void setCrashCollectionEnabled(bool enabled);
  void reportUncaughtExceptionsAsFatal(bool fatal);

  /// The names of this run's latest events, oldest first.
  const std::deque<std::string>& recentEvents() const { return recent; }

 private:
  void onPhase(scene::Phase phase) override;
  void writeWaitingLines();
  void append(const std::string& line) const;

  const std::filesystem::path folder;
  std::deque<std::string> recent;
  std::deque<std::string> waitingLines;
  bool collecting = false;
  bool collectsCrashes = false;
  bool crashesAreFatal = false;
  worker::Worker worker;
};

}  // namespace brindlemoor::analytics
