#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gpu_copy.h"

namespace brindlemoor::render {

/// A colour in bytes; the alpha is not premultiplied.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel from(Color color) {
    const auto byte = [](float part) { return std::uint8_t(math::clamp01(part) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

/// Rows of pixels. As a texture, row 0 lies at v = 0 and column 0 at u = 0.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

  Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  /// Sets every pixel to the colour at its centre, with u and v in 0..1.
  void fill(const std::function<Color(Vec2 uv)>& colorAt);

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// A picture for materials and the interface. It is painted when first drawn, so a run that draws nothing never pays.
class Texture {
 public:
  using Painter = std::function<void(Bitmap&)>;
  struct Patch {
    glm::ivec2 corner;
    Bitmap bitmap;
  };

  /// The painter is given a clear bitmap of that size. With no painter, only what is pasted may be drawn.
  Texture(int width, int height, Painter painter = {}) : columns(width), rows(height), painter(std::move(painter)) {}

  int width() const { return columns; }
  int height() const { return rows; }
  /// Runs the painter; empty if there is none. The pixels are not kept: the backend has the only lasting copy.
  Bitmap paint() const;

  /// Replaces a part of the picture before its next drawing.
  void paste(Patch patch) { patches.push_back(std::move(patch)); }
  std::vector<Patch> takePatches() const { return std::exchange(patches, {}); }

  bool repeats = false;  ///< Tiles outside 0..1; otherwise its edge goes on.
  bool mipmaps = false;  ///< For what is seen much smaller than it is painted.

  mutable GpuCopy gpu;

 private:
  int columns;
  int rows;
  Painter painter;
  mutable std::vector<Patch> patches;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture whose every pixel is a function of its place.
TexturePtr paintTexture(int width, int height, std::function<Color(Vec2 uv)> colorAt);
/// The same, repeating and with mipmaps, for surfaces of the world.
TexturePtr paintTile(int width, int height, std::function<Color(Vec2 uv)> colorAt);

}  // namespace brindlemoor::render
