/*
 * Puts one skinned mesh together from separate shapes. Lofts, balls and sheets each become a
 * function over (u, v) for `grid`, which appends the vertices, shades them and files the triangles
 * under the paint's slot. It also notes where each shape ends, by which `smoothJoins` tells a
 * shape from its neighbours, so that call belongs after the shapes it is to blend. `build` copies
 * the result out and leaves the builder as it was.
 */
#include "art/cast/skin_builder.h"

namespace brindlemoor::art {
namespace {

/// Gives each point of a grid the normal of the faces around it; the two edges of a closed grid share theirs.
void findNormals(std::span<render::Vertex> points, int columns, int rows) {
  const auto at = [&](int column, int row) -> render::Vertex& { return points[row * (columns + 1) + column]; };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Crossing the diagonals still gives a normal where one edge has shrunk to a point, as at
      // the pole of a ball. The factor lifts tiny products before they are normalized: diagonals
      // of 0.001 give 0.000001, which becomes 0.01.
      const Vec3 face =
          math::normalized(1e4f * glm::cross(at(column + 1, row).position - at(column, row + 1).position,
                                             at(column + 1, row + 1).position - at(column, row).position));
      for (int corner = 0; corner < 4; ++corner) at(column + corner % 2, row + corner / 2).normal += face;
    }
  }
  for (int row = 0; row <= rows; ++row) {
    render::Vertex &first = at(0, row), &last = at(columns, row);
    // At the seam two vertices share a place, each with the faces of one side. Both get the sum,
    // or a crease would show.
    if (glm::distance(first.position, last.position) < 1e-5f) last.normal = first.normal += last.normal;
  }
  for (render::Vertex& point : points) point.normal = math::normalized(point.normal);
}

}  // namespace

// Rounds to the nearest whole number: at detail 0.5, 8 sides become 4 and 5 become 3.
int SkinBuilder::fewer(float count, int atLeast) const { return std::max(atLeast, int(count * detail + 0.5f)); }

void SkinBuilder::loft(const Loft& loft, int sides, float rowsPerRing, const Paint& paint) {
  grid([&](Vec2 place) { return loft.at(place.y * loft.end(), place.x); }, fewer(float(sides), std::min(sides, 4)),
       fewer(rowsPerRing * loft.end(), std::min(2, int(loft.end()))),
       [&](Vec2 place) { return loft.ring(place.y * loft.end()).centre; }, paint);
}

void SkinBuilder::ball(Vec3 centre, Vec3 radii, const Skin& skin, const Paint& paint, int sides, Quat rotation) {
  const auto pointAt = [&](Vec2 place) {
    const float girth = std::sin(math::pi * place.y), turn = 2 * math::pi * place.x;
    const Vec3 unit{girth * std::sin(turn), std::cos(math::pi * place.y), girth * std::cos(turn)};
    return SkinPoint{centre + rotation * (unit * radii), skin};
  };
  const std::size_t first = vertices.size();
  grid(
      pointAt, fewer(float(sides), 4), fewer(float(sides) * 0.6f, 3), [&](Vec2) { return centre; }, paint);
  // The normals that `grid` took from flat faces give way to those of a true ellipsoid: the offset
  // from the centre divided by the squared radii, none of which may be zero. Centre and rotation
  // are given unmirrored, so the flip is undone first and put back at the end.
  const Vec3 flip{mirrored ? -1 : 1, 1, 1};
  for (render::Vertex& vertex : std::span(vertices).subspan(first)) {
    const Vec3 outward = glm::conjugate(rotation) * (vertex.position * flip - centre);
    vertex.normal = math::normalized(rotation * (outward / (radii * radii))) * flip;
  }
}

void SkinBuilder::sheet(const std::function<SkinPoint(Vec2)>& pointAt, int columns, int rows, Vec3 inside,
                        const Paint& paint) {
  grid(
      pointAt, fewer(float(columns), std::min(columns, 4)), fewer(float(rows), std::min(rows, 2)),
      [&](Vec2) { return inside; }, paint);
}

void SkinBuilder::grid(const std::function<SkinPoint(Vec2)>& pointAt, int columns, int rows,
                       const std::function<Vec3(Vec2)>& insideAt, const Paint& paint) {
  const Vec3 flip{mirrored ? -1 : 1, 1, 1};
  const auto first = std::uint32_t(vertices.size());
  std::vector<Vec3> outward;
  for (int row = 0; row <= rows; ++row) {
    const Vec3 inside = insideAt({0, float(row) / float(rows)});
    for (int column = 0; column <= columns; ++column) {
      const Vec2 place{float(column) / float(columns), float(row) / float(rows)};
      const auto [position, skin] = pointAt(place);
      const Color color = paint.colorAt ? paint.colorAt(place, position * flip) : paint.color;
      vertices.push_back({position * flip, {}, paint.patch.at(place), color, skin.bones, skin.weights});
      outward.push_back((position - inside) * flip);
    }
  }
  shapeEnds.push_back(vertices.size());

  const std::span points = std::span(vertices).subspan(first);
  findNormals(points, columns, rows);
  // The whole grid votes on which way it faces, since mirroring reverses the winding and a surface
  // may run either way. A negative sum turns normals and triangles over together.
  float facing = 0;
  for (std::size_t i = 0; i < points.size(); ++i) facing += glm::dot(points[i].normal, outward[i]);
  if (facing < 0) {
    for (render::Vertex& point : points) point.normal = -point.normal;
  }

  // Grows but never shrinks, so painting a lower slot keeps the later ones. It must not be
  // negative.
  slots.resize(std::max(slots.size(), std::size_t(paint.slot) + 1));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      std::uint32_t a = first + row * (columns + 1) + column, b = a + 1, d = a + columns + 1, c = d + 1;
      if (facing < 0) std::swap(b, d);
      // The diagonals of the two halves mirror each other, so that both sides of a body shade alike.
      const std::array corners = 2 * column < columns ? std::array{a, b, c, a, c, d} : std::array{a, b, d, b, c, d};
      for (const std::span triangle : {std::span(corners).first<3>(), std::span(corners).last<3>()}) {
        const Vec3 origin = vertices[triangle[0]].position;
        const Vec3 area = glm::cross(vertices[triangle[1]].position - origin, vertices[triangle[2]].position - origin);
        if (glm::length(area) > 1e-8f)
          slots[paint.slot].insert(slots[paint.slot].end(), triangle.begin(), triangle.end());
      }
    }
  }
}

void SkinBuilder::bothSides(const std::function<void(int)>& draw) {
  draw(1);
  // `grid` flips x while this is set, so the callback gives the same positions both times. It must
  // not call `bothSides` itself, as the inner call would clear the flag.
  mirrored = true;
  draw(-1);
  mirrored = false;
}

void SkinBuilder::smoothJoins(float reach) {
  // Reading from a copy keeps the outcome independent of the order of the shapes.
  const std::vector<render::Vertex> before = vertices;
  // Vertices lie further apart at low detail, so the search widens: at detail 0.25 it is 3 times
  // `reach`.
  const float range = 1.5f * reach / std::sqrt(detail);
  for (std::size_t start = 0; const std::size_t end : shapeEnds) {
    const auto shape = std::span(before).subspan(start, end - start);
    render::Bounds box;
    for (const render::Vertex& vertex : shape) box.include(vertex.position);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const Vec3 position = before[i].position;
      if ((i >= start && i < end) || glm::distance(position, glm::clamp(position, box.min, box.max)) > reach) continue;
      Vec3 normal;
      float height = 0, total = 0, nearest = range * range;
      for (const render::Vertex& other : shape) {
        const Vec3 gap = position - other.position;
        const float squared = glm::dot(gap, gap);
        if (squared >= range * range) continue;
        // The nearest vertices dominate; the small term avoids a division by zero where two
        // coincide.
        const float weight = 1 / (squared * squared + 1e-8f);
        normal += other.normal * weight;
        height += glm::dot(gap, other.normal) * weight;
        total += weight;
        nearest = std::min(nearest, squared);
      }
      if (total <= 0) continue;
      // Three fades multiplied: the height above the other surface (full at or below it, none at
      // `reach`), the distance to its closest vertex, and how well the normals agree. Surfaces
      // that face opposite ways are left unblended.
      const float share = math::smoothStep(reach, 0, height / total) *
                          math::smoothStep(range, 0.5f * range, std::sqrt(nearest)) *
                          math::smoothStep(-0.6f, 0, glm::dot(math::normalized(normal / total), before[i].normal));
      vertices[i].normal += math::normalized(normal / total) * share;
    }
    start = end;
  }
  for (render::Vertex& vertex : vertices) vertex.normal = math::normalized(vertex.normal);
}

void SkinBuilder::retouch(const std::function<void(render::Vertex&)>& change) {
  std::ranges::for_each(vertices, change);
}

render::Mesh SkinBuilder::build() const {
  render::Mesh mesh{.vertices = vertices};
  for (const auto& indices : slots) {
    // Empty slots get a range too, so that ranges are numbered like `Paint::slot`. Lists of 6 and
    // 3 indices give {0, 6} and {6, 3}.
    mesh.slots.push_back({std::uint32_t(mesh.indices.size()), std::uint32_t(indices.size())});
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
  }
  return mesh;
}

}  // namespace brindlemoor::art
