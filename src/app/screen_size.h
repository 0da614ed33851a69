#pragma once

#include <optional>
#include <string_view>

#include "platform/math/math.h"

namespace brindlemoor::app {

inline constexpr const char* screenSizeHint = "expected a size such as 1280x720, each side from 120 to 8192";

/// Reads "1280x720"; nothing when it is not as `screenSizeHint` says.
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

}  // namespace brindlemoor::app
