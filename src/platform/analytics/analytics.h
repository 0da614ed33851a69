#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Named events and crash reports. Main thread only; no call blocks.
namespace brindlemoor::analytics {

/// Records that something happened. Events logged before collection is switched on wait for it.
void logEvent(std::string_view name);

enum class DependencyStatus { Available, StorageUnavailable };
std::string_view nameOf(DependencyStatus status);

struct DependencyCheck {
  DependencyStatus status = DependencyStatus::Available;
  std::optional<std::string> fault;  ///< Why the check itself did not finish.
};

/// Checks and prepares what analytics needs, then continues on the main thread.
void checkDependencies(std::function<void(const DependencyCheck&)> then);
void setCollectionEnabled(bool enabled);
void setCrashCollectionEnabled(bool enabled);
void reportUncaughtExceptionsAsFatal(bool fatal);

}  // namespace brindlemoor::analytics
