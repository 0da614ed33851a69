#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/service.h"

namespace brindlemoor::render {

/// Flat, alpha-blended triangles, drawn in order over the scene. Pixels, with y up from the bottom left.
/// Neighbours with the same texture and clip are one draw call, so keep panels, glyphs and icons in one atlas.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;  ///< Multiplies the texture.
  };
  struct Clip {
    Vec2 min, max;
    bool operator==(const Clip&) const = default;
  };
  struct Batch {
    TexturePtr texture;  ///< Null for plain colour.
    std::optional<Clip> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  /// Holds for what is added from now on.
  void setClip(std::optional<Clip> rectangle) { clip = rectangle; }
  void addTriangle(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners go round, either way.
  void addQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void addRectangle(const TexturePtr& texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0},
                    Vec2 uvMax = {1, 1});
  void clear();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  bool hidesScene = false;  ///< Set it when something opaque covers the screen: the scene is then not drawn.

 private:
  void addShape(const TexturePtr& texture, std::initializer_list<Vertex> corners);

  std::optional<Clip> clip;
};

/// Those who draw over the scene. Each is called, in order, only for a frame that is really drawn.
struct Overlays : scene::Service {
  std::vector<std::function<void(DrawList&)>> painters;
};

}  // namespace brindlemoor::render
