/*
 * Measures meshes and boxes, and frees a mesh's data after upload.
 */
#include "platform/render/mesh.h"

namespace brindlemoor::render {

Bounds Bounds::transformed(const Mat4& matrix) const {
  if (empty()) return {};
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = extents();
  // A 2 by 2 square turned 45 degrees reaches 0.71 + 0.71 = 1.41 from its middle along each axis.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

const Bounds& Mesh::bounds() const {
  if (measured.empty()) {
    for (const Vertex& vertex : vertices) measured.include(vertex.position);
  }
  return measured;
}

void Mesh::uploaded() const {
  if (!forDrawingOnly) return;
  // Must come first: measuring needs the vertices, and whole() the indices.
  bounds();
  releasedIndices = whole().indexCount;
  vertices = std::vector<Vertex>();
  indices = std::vector<std::uint32_t>();
}

}  // namespace brindlemoor::render
