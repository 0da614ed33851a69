/*
 * Installs a process-wide terminate handler that writes the uncaught exception to a file, then
 * passes on to the handler that was there before. The mutex guards the settings, since any thread
 * may terminate.
 */
#include "platform/analytics/crash_report.h"

#include <exception>
#include <fstream>
#include <mutex>
#include <optional>

namespace brindlemoor::analytics {
namespace {

struct Reporting {
  std::filesystem::path file;
  bool fatal;
  std::terminate_handler before;
};

// The terminate handler belongs to the process, not to an application.
std::mutex mutex;
std::optional<Reporting> reporting;

std::string describeCurrentException() {
  if (!std::current_exception()) return "terminated without an exception";
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

[[noreturn]] void writeReportAndEnd() {
  const std::lock_guard lock(mutex);
  if (reporting) {
    // The temporary stream closes at the end of this statement, so the report is written out
    // before the earlier handler runs.
    std::ofstream(reporting->file) << (reporting->fatal ? "fatal: " : "non-fatal: ") << describeCurrentException()
                                   << '\n';
    reporting->before();
  }
  std::abort();
}

}  // namespace

void startCrashReports(const std::filesystem::path& file, bool fatal) {
  const std::lock_guard lock(mutex);
  // A repeated call keeps the handler saved first: set_terminate would now return
  // writeReportAndEnd, which would then call itself.
  reporting = {file, fatal, reporting ? reporting->before : std::set_terminate(writeReportAndEnd)};
}

void stopCrashReports() {
  const std::lock_guard lock(mutex);
  if (reporting) std::set_terminate(reporting->before);
  reporting.reset();
}

}  // namespace brindlemoor::analytics
