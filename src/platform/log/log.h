#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The game's log. Any thread may write to it.
namespace brindlemoor::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
/// Sends the lines somewhere else; an empty sink sends them to the standard error stream again.
void setSink(Sink sink);
/// While off, every line is dropped. Each new application starts with it on.
void setEnabled(bool enabled);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace brindlemoor::log
