/*
 * Gathers flat shapes into one vertex array and one index array, cut into batches that each cover
 * a run of indices. Triangles, quads and rectangles all go through addShape, which stamps them
 * with the current clip.
 */
#include "platform/render/draw_list.h"

namespace brindlemoor::render {

void DrawList::addTriangle(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  addShape(texture, {a, b, c});
}

void DrawList::addQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  addShape(texture, {a, b, c, d});
}

void DrawList::addRectangle(const TexturePtr& texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
  const Pixel tint = Pixel::from(color);
  addShape(texture, {{min, uvMin, tint},
                     {{max.x, min.y}, {uvMax.x, uvMin.y}, tint},
                     {max, uvMax, tint},
                     {{min.x, max.y}, {uvMin.x, uvMax.y}, tint}});
}

void DrawList::addShape(const TexturePtr& texture, std::initializer_list<Vertex> corners) {
  // Only the last batch may be extended: joining an earlier one would change what is painted over
  // what.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, std::uint32_t(indices.size())});
  }
  const auto first = std::uint32_t(vertices.size());
  vertices.insert(vertices.end(), corners);
  // A fan around the first corner: a quad whose first vertex is 8 gives 8, 9, 10 and 8, 10, 11.
  for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
    indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    batches.back().indexCount += 3;
  }
}

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  clip.reset();
  hidesScene = false;
}

}  // namespace brindlemoor::render
