#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/desktop/gl_objects.h"

namespace brindlemoor::render::gl {

/// Draws what a camera sees: shadows, solid surfaces, the sky behind them, then all that is see-through.
class ScenePass {
 public:
  /// `fine` buys a larger shadow map and softer shadows.
  ScenePass(Resources& resources, bool fine);

  void draw(const Camera& camera, const Target& target);
  /// The next drawing is the first of a new scene.
  void forgetScene();

 private:
  /// The variants of the surface shader, as bits.
  enum Feature { Lit = 1, Water = 2, InSky = 4, Caster = 8, Flat = 16, Skinned = 32, Textured = 64, Near = 128 };
  /// The `Scene` block of the shaders.
  struct SceneUniforms {
    Mat4 viewProjection, shadowProjection, farShadowProjection;
    Vec4 eye, toSun, shadowTexels;
    Color sunlight, skyLight, groundLight, zenith, haze;
  };
  /// A new drawing of the shadows of all that stands still, made over a few frames in a spare map while the last
  /// one serves, so that a change of sky costs no one frame much.
  struct StillRefresh {
    std::pair<std::size_t, Vec3> wanted;
    std::unique_ptr<StillShadows> still;
    std::vector<Batch*> casters;
    std::size_t next = 0;
  };
  struct Shader {
    explicit Shader(const std::string& macros);

    Program program;
    GLint textureTransform, finish, hazeColor, bones;
  };

  /// Uploads every mesh and texture of the scene and draws with every shader it needs, since drivers finish compiling
  /// one only then. None of it shows.
  void rehearse(const Camera& camera, const Target& target);
  void beginView(const Target& target);
  void drawSurface(const Batch& batch);
  void refreshStillShadows();
  /// Draws the next share of `refreshing`, and puts the new map in use once it is whole.
  void drawStillShare();
  void uploadScene(const Frame& frame);
  void uploadUniforms();
  void uploadInstances(std::span<Batch* const> casters, std::span<Batch* const> surfaces);
  void drawShadows(const Target& map, std::span<Batch* const> casters);
  void drawBatch(const Batch& batch, int features);
  void drawSprites(const Sprites& sprites, int features);
  const Shader& apply(const Look& look, int features);
  const Shader& shaderWith(int features);

  Resources& resources;
  const bool fine;
  Target shadowMap, farShadowMap;
  std::optional<std::pair<std::size_t, Vec3>> drawnStill;  ///< The casters' signature, and the way to the sun.
  std::optional<StillRefresh> refreshing;
  std::optional<Target> spareFarShadowMap;  ///< Made at the first refresh that is spread.
  bool rehearsed = false;
  SceneUniforms uniforms{};
  Name sceneBuffer = newBuffer(), instanceBuffer = newBuffer();
  Name spriteArray = newVertexArray(), spriteCorners = newBuffer(), spriteIndices = newBuffer();
  std::size_t indexedQuads = 0;
  std::vector<Instance> instances;
  std::size_t nextInstance = 0;
  std::map<int, Shader> shaders;
  Sky sky;
  SkyPainter skyPainter;
  TexturePtr ripples = paintRipples();
};

}  // namespace brindlemoor::render::gl
