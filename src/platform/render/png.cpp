/*
 * Writes a bitmap as a PNG through stb_image_write, four bytes a pixel.
 */
#include "platform/render/png.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace brindlemoor::render {

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // PNG rows run from the top down. The setting is global to stb and stays on.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.pixels.data(), bitmap.width * 4)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace brindlemoor::render
