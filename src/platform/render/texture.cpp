/*
 * Makes textures from a function of place. The factories only wrap that function; it first runs in
 * `paint`, which fills a new bitmap on each call.
 */
#include "platform/render/texture.h"

#include <utility>

namespace brindlemoor::render {

void Bitmap::fill(const std::function<Color(Vec2)>& colorAt) {
  for (int y = 0; y < height; ++y) {
    // Half a pixel leads to the centre: at a width of 4, u is 0.125, 0.375, 0.625 and 0.875.
    for (int x = 0; x < width; ++x) at(x, y) = Pixel::from(colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
  }
}

Bitmap Texture::paint() const {
  if (!painter) return {};
  Bitmap bitmap(columns, rows);
  painter(bitmap);
  return bitmap;
}

TexturePtr paintTexture(int width, int height, std::function<Color(Vec2)> colorAt) {
  return std::make_shared<Texture>(width, height,
                                   [colorAt = std::move(colorAt)](Bitmap& bitmap) { bitmap.fill(colorAt); });
}

TexturePtr paintTile(int width, int height, std::function<Color(Vec2)> colorAt) {
  TexturePtr tile = paintTexture(width, height, std::move(colorAt));
  tile->repeats = true;
  tile->mipmaps = true;
  return tile;
}

}  // namespace brindlemoor::render
