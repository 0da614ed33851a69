#pragma once

#include <array>
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace brindlemoor::render {

class Camera;

/// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip = Mat4(1));

  bool touches(Vec3 center, float radius) const;
  bool touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes;
};

/// All of a material but its colour, which travels with each instance: surfaces of one look are drawn together.
struct Look {
  Look() = default;
  explicit Look(const Material& material);
  bool operator==(const Look&) const = default;

  const Texture* texture = nullptr;
  Vec4 textureTransform{1, 1, 0, 0};
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  bool hazy = true;
  float emission = 0, gloss = 0, sway = 0;
  int queue = 0;
};

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
  Instance(const Mat4& matrix, Color tint);

  std::array<Vec4, 3> rows;
  Color tint;
  float distance = 0;
};

/// One draw call.
struct Batch {
  const Mesh* mesh = nullptr;
  Mesh::Slot range;
  Look look;
  std::span<const Mat4> bones;
  std::vector<Instance> instances;
  bool nearShadows = false;  ///< Some of it lies within reach of the fine shadow map.
};

/// Unlit quads in the world, four corners each, in one draw call.
struct Sprites {
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Pixel color;
  };

  /// `across` and `along` reach from the middle to the edges.
  void add(Vec3 middle, Vec3 across, Vec3 along, Color color);

  Look look;
  std::vector<Corner> corners;
};

/// Batches, found by their mesh and look.
class BatchList {
 public:
  /// The reference stays good while more are added.
  Batch& find(const Mesh& mesh, Mesh::Slot range, const Look& look, std::span<const Mat4> bones = {});
  /// The batch of all of a mesh's slots at once, for shadows.
  Batch& whole(const Mesh& mesh, std::span<const Mat4> bones = {});
  /// Those that draw something: solid ones from near to far, then see-through ones by queue from far to near.
  std::vector<Batch*> sorted();

 private:
  std::deque<Batch> batches;
  std::unordered_multimap<const Mesh*, Batch*> byMesh;
};

/// The shadows of all that stands still, for a coarse map that is drawn once and serves beyond the fine one.
struct StillShadows {
  StillShadows(Vec3 toSun, int texels);
  /// A number that changes whenever the set of live, still casters does.
  static std::size_t signature();

  BatchList casters;
  Mat4 projection;
  float texelSize;  ///< Metres.
};

/// What one camera sees of the scene at one moment, sorted into draw calls.
class Frame {
 public:
  /// Collects every live renderer. `shadowTexels` is the width of the shadow map.
  Frame(const Camera& camera, Vec3 toSun, int shadowTexels);

  /// In view, and large enough to cover a pixel.
  bool shows(Vec3 center, float radius, float distance) const;
  /// Within reach of the fine shadow map, which follows the camera.
  bool inShadowReach(Vec3 center, float radius) const;
  /// Whether its shadow can fall on anything in view.
  bool showsShadowOf(Vec3 center, float radius) const;

  Sprites& spritesOf(const Material& material);

  Vec3 eye, right, up, forward;
  float zoom;  ///< How much larger things look than through a lens of 60 degrees.
  Mat4 viewProjection;
  Frustum view;
  Mat4 shadowProjection;
  float shadowTexelSize;  ///< Metres.

  BatchList surfaces;
  BatchList casters;
  std::deque<Sprites> sprites;

 private:
  void aimShadows(float reach, int texels);

  Vec3 toSun;
  Vec3 shadowCenter;
  float shadowRadius;
};

}  // namespace brindlemoor::render
