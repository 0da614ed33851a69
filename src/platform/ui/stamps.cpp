/*
 * Makes and reworks the small bitmaps that are drawn as stamps. A stamp's offset says where its
 * first pixel lies from the point it is drawn at, so whatever cuts or grows a bitmap also moves
 * the offset to keep the picture in place. Shapes are white, with their form in the alpha alone.
 */
#include "platform/ui/stamps.h"

namespace brindlemoor::ui {
namespace {

using render::Bitmap;
using render::Pixel;

Pixel whiteWith(float alpha) { return Pixel::from(colors::white.withAlpha(alpha)); }

/// The mean of an area, in which clear pixels have no say about the colour.
Color meanOf(const Bitmap& bitmap, Vec2 min, Vec2 max) {
  // Colours are weighted by alpha and covered area. An area half opaque red and half clear gives
  // pure red at alpha 0.5.
  Vec4 sum{};
  for (int y = std::max(int(min.y), 0); y < max.y && y < bitmap.height; ++y) {
    for (int x = std::max(int(min.x), 0); x < max.x && x < bitmap.width; ++x) {
      // How much of the pixel lies inside the area on each axis: with a minimum of 1.5, pixel 1
      // counts by half.
      const Vec2 covered = glm::min(Vec2(x + 1, y + 1), max) - glm::max(Vec2(x, y), min);
      const Color color = bitmap.at(x, y).color();
      sum += Vec4(color.r, color.g, color.b, 1) * (color.a * covered.x * covered.y);
    }
  }
  if (sum.a <= 0) return colors::clear;
  // The alpha is spread over the whole area, so parts beyond the bitmap count as clear.
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / ((max.x - min.x) * (max.y - min.y))};
}

}  // namespace

Stamp trimmed(const Stamp& stamp) {
  // The bounds start inside out; `max` stays at -1 if no pixel shows.
  glm::ivec2 min(stamp.bitmap.width, stamp.bitmap.height), max(-1);
  for (int y = 0; y < stamp.bitmap.height; ++y) {
    for (int x = 0; x < stamp.bitmap.width; ++x) {
      if (stamp.bitmap.at(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};
  Stamp cut{Bitmap(max.x - min.x + 1, max.y - min.y + 1), stamp.offset + Vec2(min)};
  for (int y = 0; y < cut.bitmap.height; ++y) {
    for (int x = 0; x < cut.bitmap.width; ++x) cut.bitmap.at(x, y) = stamp.bitmap.at(min.x + x, min.y + y);
  }
  return cut;
}

Stamp thickened(const Stamp& stamp, float thickness) {
  const Bitmap& source = stamp.bitmap;
  const int reach = int(std::ceil(thickness)), span = 2 * reach + 1;
  std::vector<int> pen;  // What a pixel's alpha gains or loses at each distance.
  for (int y = -reach; y <= reach; ++y) {
    // With a thickness of 2 an opaque pixel stays at 255 up to distance 2, and at the pen's
    // corner, 2.83 away, leaves 255 - 211 = 44.
    for (int x = -reach; x <= reach; ++x) pen.push_back(int(255 * (thickness - glm::length(Vec2(x, y)))));
  }

  Stamp grown{Bitmap(source.width + 2 * reach, source.height + 2 * reach), stamp.offset - float(reach)};
  std::ranges::fill(grown.bitmap.pixels, whiteWith(0));
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const int alpha = source.at(x, y).a;
      // Clear pixels are skipped, or the pen's positive middle would paint around them too.
      for (int row = 0; alpha > 0 && row < span; ++row) {
        for (int column = 0; column < span; ++column) {
          std::uint8_t& target = grown.bitmap.at(x + column, y + row).a;
          // The old value is the lower bound, so overlapping pens keep the strongest alpha instead
          // of adding up.
          target = std::uint8_t(std::clamp(alpha + pen[row * span + column], int(target), 255));
        }
      }
    }
  }
  return grown;
}

Stamp shrunk(const Bitmap& bitmap, int height) {
  if (bitmap.pixels.empty()) return {};
  // Source pixels per target pixel: 160 rows brought down to 64 give 2.5. The width is rounded up
  // to keep the last columns.
  const float step = float(bitmap.height) / float(height);
  Stamp small{Bitmap(int(std::ceil(float(bitmap.width) / step)), height)};
  small.offset = -Vec2(bitmap.width, bitmap.height) / (2 * step);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < small.bitmap.width; ++x) {
      const Vec2 corner = Vec2(x, y) * step;
      Color color = meanOf(bitmap, corner, corner + step);
      // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe.
      if (color.a == 0) color = meanOf(bitmap, corner - step, corner + 2 * step).withAlpha(0);
      small.bitmap.at(x, y) = Pixel::from(color);
    }
  }
  return small;
}

Color greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // Nine tenths of the way to a slightly warm grey, with the alpha kept: pure red becomes about
  // (0.37, 0.26, 0.25).
  return math::lerp(color, {light, light * 0.97f, light * 0.93f, color.a}, 0.9f);
}

void turnGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = Pixel::from(greyed(pixel.color()));
}

Stamp roundCorner(float radius, float thickness, float blur) {
  const float outside = std::ceil(blur) + 1;
  // Room for the margin outside the edge, the widest feature and one more pixel, where the alpha
  // has settled and can be stretched. A plain radius of 4 gives 1 + 4 + 1 = 6.
  const int size = int(outside + std::ceil(std::max({radius, thickness, blur}))) + 1;
  Stamp corner{Bitmap(size, size), Vec2(-outside)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 fromCenter = radius - (Vec2(x, y) + 0.5f - outside);
      // The distance inside the edge, negative outside. Before the curve's centre on both axes it
      // is measured from the arc, elsewhere from the nearer straight edge.
      const float depth =
          radius - glm::length(glm::max(fromCenter, 0.0f)) - std::min(std::max(fromCenter.x, fromCenter.y), 0.0f);
      float alpha = blur > 0 ? math::smoothStep(-blur, blur, depth) : math::clamp01(depth + 0.5f);
      // Takes away what lies deeper than the line: with a thickness of 2, depth 1 stays full and
      // depth 3 becomes clear.
      if (thickness > 0) alpha -= math::clamp01(depth - thickness + 0.5f);
      corner.bitmap.at(x, y) = whiteWith(alpha);
    }
  }
  return corner;
}

}  // namespace brindlemoor::ui
