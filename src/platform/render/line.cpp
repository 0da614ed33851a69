/*
 * Lays a quad along each stretch between neighbouring points, turned to the camera, and one more
 * at each bend, into the sprite batch of the shared material.
 */
#include "platform/render/line.h"

#include "platform/render/frame.h"

namespace brindlemoor::render {

void LineRenderer::collect(Frame& frame) {
  if (points.size() < 2) return;
  const Pixel tint = Pixel::from(color * sharedMaterial()->color);
  auto& corners = frame.spritesOf(*sharedMaterial()).corners;
  float travelled = 0;
  std::array<Sprites::Corner, 2> lastEdge;
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec3 from = points[index - 1], to = points[index];
    // Square to both the stretch and the line of sight, so the ribbon shows its full width; `from
    // - side` to `from + side` spans `width`.
    const Vec3 side = math::normalized(glm::cross(to - from, from - frame.eye)) * (width / 2);
    const Sprites::Corner left{from - side, {travelled, 0}, tint}, right{from + side, {travelled, 1}, tint};
    // Each stretch keeps its full width, and a small quad fills the wedge at the bend.
    if (index > 1) corners.insert(corners.end(), {lastEdge[0], left, lastEdge[1], right});
    travelled += glm::distance(from, to);
    lastEdge = {{{to - side, {travelled, 0}, tint}, {to + side, {travelled, 1}, tint}}};
    corners.insert(corners.end(), {left, right, lastEdge[1], lastEdge[0]});
  }
}

}  // namespace brindlemoor::render
