#pragma once

#include <string>

#include <fmt/format.h>

namespace brindlemoor {

/// Minutes and seconds, rounded down: 65.5 reads "01:05".
inline std::string clockText(float seconds) { return fmt::format("{:02}:{:02}", int(seconds) / 60, int(seconds) % 60); }

}  // namespace brindlemoor
