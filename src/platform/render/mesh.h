#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gpu_copy.h"

namespace brindlemoor::render {

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  /// Half its size.
  Vec3 extents() const { return empty() ? Vec3(0) : (max - min) * 0.5f; }
  void include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  void include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
  /// The box around this one after a transform.
  Bounds transformed(const Mat4& matrix) const;
};

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec2 uv;
  Color color;                          ///< Multiplies the material's colour and texture.
  std::array<std::uint8_t, 4> bones{};  ///< For skinned meshes.
  Vec4 weights{1, 0, 0, 0};
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: seen from there they run
/// clockwise. A mesh is uploaded when it is first drawn and must not change after that.
struct Mesh {
  /// A run of indices that is drawn with one material.
  struct Slot {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  mutable std::vector<Vertex> vertices;
  mutable std::vector<std::uint32_t> indices;
  std::vector<Slot> slots;  ///< One for each material of the renderer. With none, the whole mesh is slot 0.

  int slotCount() const { return slots.empty() ? 1 : int(slots.size()); }
  Slot slot(int index) const { return slots.empty() ? whole() : slots[index]; }
  Slot whole() const { return {0, std::uint32_t(indices.size()) + releasedIndices}; }
  int triangleCount() const { return int(whole().indexCount / 3); }
  /// Measured at the first call.
  const Bounds& bounds() const;
  /// The backend calls this once it has its copy.
  void uploaded() const;

  /// Gives up its vertices and indices when uploaded; it can still be drawn and measured, but by that backend only.
  bool forDrawingOnly = false;
  mutable std::uint32_t releasedIndices = 0;
  mutable Bounds measured{};
  mutable GpuCopy gpu{};
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Hands a finished mesh over to those who will share it.
inline MeshPtr share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace brindlemoor::render
