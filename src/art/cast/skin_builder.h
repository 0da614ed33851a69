#pragma once

#include <functional>

#include "art/cast/loft.h"
#include "platform/render/mesh.h"

namespace brindlemoor::art {

/// A rectangle of a texture.
struct Patch {
  Vec2 from{0}, to{1};

  Vec2 at(Vec2 place) const { return from + (to - from) * place; }
};

/// How a shape is coloured.
struct Paint {
  Color color;
  Patch patch;  ///< u goes around a loft and v along it.
  int slot = 0;
  /// If set, gives each vertex its colour from its (u, v) on the shape and its position.
  std::function<Color(Vec2 place, Vec3 position)> colorAt;
};

/// Puts a smooth, skinned mesh together.
class SkinBuilder {
 public:
  /// Shapes are asked for as they are at `detail` 1; below that they get fewer rows and sides.
  explicit SkinBuilder(float detail = 1) : detail(detail) {}

  /// Its ends are open: close one with a last ring of next to no size.
  void loft(const Loft& loft, int sides, float rowsPerRing, const Paint& paint);
  void ball(Vec3 centre, Vec3 radii, const Skin& skin, const Paint& paint, int sides = 8, Quat rotation = {});
  /// Any surface over (u, v) in 0..1, facing away from `inside`.
  void sheet(const std::function<SkinPoint(Vec2)>& pointAt, int columns, int rows, Vec3 inside, const Paint& paint);
  /// Draws for the right (`side` 1) and then for the left (-1), which is mirrored in x. `side` is for choosing bones.
  void bothSides(const std::function<void(int side)>& draw);

  /// Shades the shapes drawn so far as one surface where they come within `reach` of each other, hiding their joins.
  void smoothJoins(float reach);
  void retouch(const std::function<void(render::Vertex&)>& change);
  render::Mesh build() const;

  const float detail;

 private:
  int fewer(float count, int atLeast) const;
  void grid(const std::function<SkinPoint(Vec2)>& pointAt, int columns, int rows,
            const std::function<Vec3(Vec2)>& insideAt, const Paint& paint);

  std::vector<render::Vertex> vertices;
  std::vector<std::vector<std::uint32_t>> slots;
  std::vector<std::size_t> shapeEnds;
  bool mirrored = false;
};

}  // namespace brindlemoor::art
