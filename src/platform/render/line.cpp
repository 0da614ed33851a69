#include "platform/render/line.h"

#include "platform/render/frame.h"

namespace brindlemoor::render {

void LineRenderer::collect(Frame& frame) {
  if (points.size() < 2) return;
  const auto sideAt = [&](std::size_t index) {
    const Vec3 along = points[std::min(index + 1, points.size() - 1)] - points[index ? index - 1 : 0];
    return math::normalized(glm::cross(along, points[index] - frame.eye)) * (width / 2);
  };
  const Pixel tint = Pixel::from(color * sharedMaterial()->color);
  auto& corners = frame.spritesOf(*sharedMaterial()).corners;
  float travelled = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec3 from = points[index - 1], to = points[index];
    const Vec3 fromSide = sideAt(index - 1), toSide = sideAt(index);
    const float start = travelled;
    travelled += glm::distance(from, to);
    corners.insert(corners.end(), {{from - fromSide, {start, 0}, tint},
                                   {from + fromSide, {start, 1}, tint},
                                   {to + toSide, {travelled, 1}, tint},
                                   {to - toSide, {travelled, 0}, tint}});
  }
}

}  // namespace brindlemoor::render
