#pragma once

#include <filesystem>

namespace brindlemoor::analytics {

/// From now on an exception that nothing catches, on any thread, is written to `file` before the process ends.
void startCrashReports(const std::filesystem::path& file, bool fatal);
void stopCrashReports();

}  // namespace brindlemoor::analytics
