#pragma once

#include <filesystem>

#include "platform/render/texture.h"

namespace brindlemoor::render {

/// Saves a bitmap whose row 0 is the bottom one, making the folder if need be. Throws when it cannot.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace brindlemoor::render
