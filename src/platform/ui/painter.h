#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/image.h"

namespace brindlemoor::render {
class DrawList;
}

namespace brindlemoor::ui {

class Atlas;
struct Tile;
enum class Face;

inline constexpr Box everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

/// A flat space within another: where its axes point and where its origin lies.
struct Space {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  static Space scaled(float scale, Vec2 origin = {}) { return {{scale, 0}, {0, scale}, origin}; }
  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// From a space within this one to the space around this one.
  Space operator*(const Space& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  /// The other way; none when the space is flattened to a line or a point.
  std::optional<Vec2> inverse(Vec2 point) const;
};

/// Draws sprites and text at once, with no scene object. To draw above the canvases, add a function to
/// `render::Overlays` that makes one of these.
class Painter {
 public:
  /// Boxes and lengths are in units of `pixelsPerUnit` pixels, y up from the bottom left of the screen.
  explicit Painter(render::DrawList& list, float pixelsPerUnit = 1);

  void sprite(const Sprite& sprite, const Box& box, Color tint = colors::white);
  void filledSprite(const Sprite& sprite, const Box& box, Color tint, Fill fill, float amount);
  void text(std::string_view text, const Box& box, const TextStyle& style, Color color = colors::white);
  /// A texture with round corners. `view` leads from shares of the box to the texture, to show a part or turn it.
  void picture(const std::shared_ptr<render::Texture>& texture, const Box& box, float radius,
               Color tint = colors::white, const Space& view = {});

  struct State {
    Space space;        ///< From the boxes to pixels.
    float density = 1;  ///< Pixels to a unit at which glyphs and corners are made; the space's scale when at rest.
    float alpha = 1;
    bool grey = false;
    Box clip = everywhere;  ///< In pixels.
  };
  State state;

 private:
  struct Corner {
    Vec2 position, uv;
    Color color;
  };
  /// Keeps what lies on the side that the normal points to.
  struct Cut {
    Vec2 point, normal;
  };
  struct Gradient {
    Color bottom, top;
  };

  void shape(const Shape& shape, const Box& box, Color tint);
  void slices(const Tile& corner, const Box& box, Gradient gradient, bool hollow);
  void tintedText(std::string_view text, const Box& box, const TextStyle& style, Color color, Color tint);
  void emoji(std::string_view text, Vec2 center, float height, Color tint);
  void glyph(Face face, char32_t code, Vec2 pen, float size, float thickening, Color color);
  void tile(const Tile& tile, Vec2 origin, float unitsPerPixel, Color color);
  void quad(const std::shared_ptr<render::Texture>& texture, const Box& box, const Box& uv, Gradient gradient);
  void polygon(const std::shared_ptr<render::Texture>& texture, std::span<const Corner> corners);
  void cutOutline(const Cut& cut);
  Vec2 snapped(Vec2 point) const;

  render::DrawList& list;
  Atlas& atlas;
  std::vector<Cut> cuts;
  std::vector<Corner> outline, spare;  ///< Room for the polygon that is being cut.
};

}  // namespace brindlemoor::ui
