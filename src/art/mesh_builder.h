#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/palette.h"
#include "platform/math/random.h"

namespace brindlemoor::render {
struct Mesh;
}

namespace brindlemoor::art {

enum class Shading { Flat, Smooth };

/// Puts a vertex-coloured, low-polygon mesh together from simple solids.
///
///     MeshBuilder mesh;
///     mesh.block({0, 0, 0}, {4, 3, 6}, palette::barnRed).gable({0, 3, 0}, {4.6f, 2, 6.6f}, palette::slate);
///     auto leaning = mesh.at({2, 0, 3}, {0, 0, 15});
///     mesh.cylinder({}, 0.1f, 2, palette::wood);
class MeshBuilder {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
  };

  /// While it lives, shapes are placed in its space.
  class [[nodiscard]] Scope {
   public:
    Scope(MeshBuilder& builder, const Mat4& transform);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    MeshBuilder& builder;
    Mat4 outer;
  };

  Scope at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1));
  Scope at(const Pose& pose);
  /// Where a point of the current space ends up.
  Vec3 toMesh(Vec3 point) const { return Vec3(space * Vec4(point, 1)); }
  /// Draws something as it is, and again with x turned round.
  MeshBuilder& mirrored(const std::function<void()>& draw);

  /// Corners go clockwise as seen from the front.
  MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  MeshBuilder& triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// Flat, and with every corner in sight of the first.
  MeshBuilder& polygon(const std::vector<Vec3>& corners, Color color);
  /// A polygon that shows from both sides: a flag, a leaf, a sail.
  MeshBuilder& sheet(const std::vector<Vec3>& corners, Color color);
  /// An upright rectangle that faces +z: a window pane, a painted board.
  MeshBuilder& panel(Vec3 centre, Vec2 size, Color color);
  /// A level disc that faces up.
  MeshBuilder& disc(Vec3 centre, float radius, Color color, int sides = 8);

  MeshBuilder& box(Vec3 centre, Vec3 size, Color color);
  /// A box that stands on `base`, and has no underside.
  MeshBuilder& block(Vec3 base, Vec3 size, Color color);
  MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel, Color color);
  /// A roof-shaped prism that stands on `base`, its ridge along z.
  MeshBuilder& gable(Vec3 base, Vec3 size, Color color);
  /// An outline in x and y (clockwise as seen looking along +z) pulled out to `depth` along z, about `centre`.
  MeshBuilder& prism(Vec3 centre, const std::vector<Vec2>& outline, float depth, Color color);
  /// A squared timber between two points; `section` is its width and its height.
  MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section, Color color);
  MeshBuilder& beam(Vec3 from, Vec3 to, float thickness, Color color) { return beam(from, to, Vec2(thickness), color); }

  /// Upright, standing on `base`.
  MeshBuilder& cylinder(Vec3 base, float radius, float height, Color color, int sides = 8);
  MeshBuilder& cone(Vec3 base, float radius, float height, Color color, int sides = 8);
  /// A round, closed rod between two points, which may taper: a log, a branch, an axle, a wheel.
  MeshBuilder& rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);
  /// Turns a profile of (radius, height) points, listed from the bottom up, about the upright through `base`.
  /// An end is open unless its radius is 0.
  MeshBuilder& lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 8);
  MeshBuilder& sphere(Vec3 centre, Vec3 radii, Color color, int sides = 8);
  /// A lumpy ball of 20 faces, or 80 at `detail` 1: a rock, a bush, a crown of leaves. `roughness` is a share of the
  /// radius.
  MeshBuilder& blob(Vec3 centre, Vec3 radii, Color color, float roughness = 0.15f, int detail = 0);

  /// Adds a copy of another mesh, in the current space.
  MeshBuilder& append(const MeshBuilder& other);
  /// Changes every vertex that `draw` adds, such as to darken the foot of a bush.
  MeshBuilder& retouched(const std::function<void()>& draw, const std::function<void(Vertex&)>& retouch);

  /// Three for each triangle.
  const std::vector<Vertex>& vertices() const { return corners; }
  int triangleCount() const { return int(corners.size() / 3); }
  /// For the renderer, with equal vertices shared.
  std::shared_ptr<const render::Mesh> build() const;

  /// Of the round shapes that follow.
  Shading shading = Shading::Flat;
  /// How much the faces that follow differ in lightness, by chance; 0.05 looks hand-made.
  float grain = 0;
  /// Behind `grain` and `blob`, and at hand for whoever builds with it.
  math::Random random{1};

 private:
  void setSpace(const Mat4& transform);
  Color grained(Color color);
  void outwardFace(std::vector<Vec3> points, Vec3 inside, Color color);
  void sides(Vec3 low, Vec3 high, Color color);

  std::vector<Vertex> corners;
  Mat4 space{1};
  glm::mat3 normalSpace{1};
  bool insideOut = false;
};

}  // namespace brindlemoor::art
