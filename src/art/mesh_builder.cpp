/*
 * Collects loose triangles, three corners each. Shapes build on one another, as `rod` on `lathe`
 * and `quad` on `polygon`, and all end in the `triangle` that takes vertices, which applies the
 * current space and is the one place that adds corners. A `Scope` changes that space until it
 * dies, so nested ones must end in reverse order. Only `polygon` applies `grain`; smooth round
 * faces and appended meshes keep their colours as given.
 */
#include "art/mesh_builder.h"

#include <array>
#include <map>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.h"

namespace brindlemoor::art {
namespace {

// Points to the side from which the corners run clockwise, or is zero where they span no area,
// which `polygon` uses to drop such triangles.
Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 across = glm::cross(b - a, c - a);
  const float length = glm::length(across);
  return length > 1e-12f ? across / length : Vec3();
}

// The half step puts the middle of a side, not a corner, at heading 0: four sides give corners at
// 45, 135, 225 and 315 degrees.
Vec3 around(int step, int sides) { return math::heading(360.0f * (float(step) + 0.5f) / float(sides)); }

struct Ball {
  std::vector<Vec3> points;
  std::vector<std::array<int, 3>> faces;
};

// Two poles and ten points that zigzag round the waist, all about 1 from the centre, as 0.894² +
// 0.447² is 1. Each step adds a cap face and a waist face, listed the other way round for the
// lower points to keep them facing out.
Ball icosahedron() {
  Ball ball{{math::up, -math::up}};
  for (int i = 0; i < 10; ++i) {
    ball.points.push_back(math::heading(36.0f * float(i)) * 0.894f + math::up * (i % 2 ? -0.447f : 0.447f));
    const int here = 2 + i, next = 2 + (i + 1) % 10, after = 2 + (i + 2) % 10;
    ball.faces.push_back(i % 2 ? std::array{1, after, here} : std::array{0, here, after});
    ball.faces.push_back(i % 2 ? std::array{here, after, next} : std::array{here, next, after});
  }
  return ball;
}

// Cuts each face into four and pushes the new points out to the unit sphere. Neighbouring faces
// look an edge up by its sorted ends and share its middle, so 12 points and 20 faces become 42 and
// 80.
Ball subdivided(const Ball& coarse) {
  Ball fine{coarse.points};
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), int(fine.points.size()));
    if (isNew) fine.points.push_back(glm::normalize(coarse.points[a] + coarse.points[b]));
    return entry->second;
  };
  for (const auto [a, b, c] : coarse.faces) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    fine.faces.insert(fine.faces.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return fine;
}

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& transform) : builder(builder), outer(builder.space) {
  builder.setSpace(outer * transform);
}

MeshBuilder::Scope::~Scope() { builder.setSpace(outer); }

MeshBuilder::Scope MeshBuilder::at(Vec3 position, Vec3 euler, Vec3 scale) {
  return {*this, glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(math::euler(euler)), scale)};
}

MeshBuilder::Scope MeshBuilder::at(const Pose& pose) {
  return {*this, glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation)};
}

// Normals need the inverse transpose to stay square to a surface under uneven scales, so no axis
// may be scaled by 0. A negative determinant means that the space mirrors, and `triangle` then
// swaps two corners to keep the front in front.
void MeshBuilder::setSpace(const Mat4& transform) {
  space = transform;
  normalSpace = glm::transpose(glm::inverse(glm::mat3(space)));
  insideOut = glm::determinant(glm::mat3(space)) < 0;
}

// `draw` runs twice, so it must bear being repeated. `random` goes on between the runs, and with
// `grain` or `blob` the halves therefore differ.
MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& draw) {
  draw();
  const Scope mirror = at({}, {}, {-1, 1, 1});
  draw();
  return *this;
}

Color MeshBuilder::grained(Color color) { return grain > 0 ? color.shaded(1 + random.range(-grain, grain)) : color; }

MeshBuilder& MeshBuilder::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  for (const Vertex* corner : {&a, insideOut ? &c : &b, insideOut ? &b : &c}) {
    corners.push_back(
        {Vec3(space * Vec4(corner->position, 1)), math::normalized(normalSpace * corner->normal), corner->color});
  }
  return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { return polygon({a, b, c}, color); }

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { return polygon({a, b, c, d}, color); }

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& points, Color color) {
  color = grained(color);
  Vec3 normal;
  for (std::size_t i = 2; i < points.size(); ++i) normal += faceNormal(points[0], points[i - 1], points[i]);
  for (std::size_t i = 2; i < points.size(); ++i) {
    // Happens where corners coincide, such as at the tip of a cone, whose quads leave one triangle
    // each.
    if (faceNormal(points[0], points[i - 1], points[i]) == Vec3()) continue;
    triangle({points[0], normal, color}, {points[i - 1], normal, color}, {points[i], normal, color});
  }
  return *this;
}

MeshBuilder& MeshBuilder::sheet(const std::vector<Vec3>& points, Color color) {
  std::vector<Vec3> back = points;
  // The first corner stays first, since both fans must spread from the corner that sees all the
  // others.
  std::reverse(back.begin() + 1, back.end());
  return polygon(points, color).polygon(back, color);
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec2 size, Color color) {
  const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
  return quad(centre + x - y, centre + x + y, centre - x + y, centre - x - y, color);
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, float radius, Color color, int sides) {
  std::vector<Vec3> rim;
  for (int i = 0; i < sides; ++i) rim.push_back(centre + around(i, sides) * radius);
  return polygon(rim, color);
}

// Takes the corners in either order, as long as the solid is convex and holds `inside`.
void MeshBuilder::outwardFace(std::vector<Vec3> points, Vec3 inside, Color color) {
  if (glm::dot(faceNormal(points[0], points[1], points[2]), points[0] - inside) < 0) std::ranges::reverse(points);
  polygon(points, color);
}

void MeshBuilder::sides(Vec3 low, Vec3 high, Color color) {
  const Vec3 foot[] = {low, {low.x, low.y, high.z}, {high.x, low.y, high.z}, {high.x, low.y, low.z}};
  const Vec3 rise{0, high.y - low.y, 0};
  for (int i = 0; i < 4; ++i) quad(foot[i], foot[(i + 1) % 4], foot[(i + 1) % 4] + rise, foot[i] + rise, color);
  quad(foot[0] + rise, foot[1] + rise, foot[2] + rise, foot[3] + rise, color);
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, Color color) {
  const Vec3 low = centre - size / 2.0f, high = centre + size / 2.0f;
  sides(low, high, color);
  return quad(low, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z}, color);
}

MeshBuilder& MeshBuilder::block(Vec3 base, Vec3 size, Color color) {
  const Vec3 low = base - math::flat(size) / 2.0f;
  sides(low, low + size, color);
  return *this;
}

// Draws 6 faces, 12 edge strips and 8 corner triangles. `bevel` may be at most half the smallest
// side, or the faces turn past their middle; at 0 the strips and corners have no area and
// `polygon` drops them.
MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel, Color color) {
  // The point near the corner with these signs that lies on the face across `axis`.
  const auto point = [&](Vec3 signs, int axis) {
    Vec3 reach = size / 2.0f - bevel;
    reach[axis] += bevel;
    return centre + signs * reach;
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3, last = (axis + 2) % 3;
    const auto corner = [&](float a, float b, float c, int face) {
      Vec3 signs;
      signs[axis] = a, signs[next] = b, signs[last] = c;
      return point(signs, face);
    };
    for (const float a : {-1.0f, 1.0f}) {
      outwardFace({corner(a, -1, -1, axis), corner(a, -1, 1, axis), corner(a, 1, 1, axis), corner(a, 1, -1, axis)},
                  centre, color);
      // Pairs each axis with just the next one, so that every edge is drawn once.
      for (const float b : {-1.0f, 1.0f}) {
        outwardFace({corner(a, b, -1, axis), corner(a, b, 1, axis), corner(a, b, 1, next), corner(a, b, -1, next)},
                    centre, color);
      }
    }
  }
  for (int bits = 0; bits < 8; ++bits) {
    const Vec3 signs{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
    outwardFace({point(signs, 0), point(signs, 1), point(signs, 2)}, centre, color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::gable(Vec3 base, Vec3 size, Color color) {
  return prism(base, {{-size.x / 2, 0}, {0, size.y}, {size.x / 2, 0}}, size.z, color);
}

MeshBuilder& MeshBuilder::prism(Vec3 centre, const std::vector<Vec2>& outline, float depth, Color color) {
  std::vector<Vec3> near, far;
  for (const Vec2& point : outline) {
    near.push_back(centre + Vec3(point, -depth / 2));
    far.push_back(centre + Vec3(point, depth / 2));
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    quad(near[i], far[i], far[next], near[next], color);
  }
  // Comes after the walls, which need both outlines in step.
  std::reverse(far.begin() + 1, far.end());
  return polygon(near, color).polygon(far, color);
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
  const Vec3 along = to - from;
  const bool upright = glm::length(math::flat(along)) < 0.001f;
  const Scope laid = at(Pose{(from + to) / 2.0f, math::lookRotation(along, upright ? math::forward : math::up)});
  return box({}, {section, glm::length(along)}, color);
}

MeshBuilder& MeshBuilder::cylinder(Vec3 base, float radius, float height, Color color, int sides) {
  return rod(base, base + math::up * height, radius, radius, color, sides);
}

MeshBuilder& MeshBuilder::cone(Vec3 base, float radius, float height, Color color, int sides) {
  return rod(base, base + math::up * height, radius, 0, color, sides);
}

// Three lathes instead of one profile: within a profile, smooth normals blend across rings, which
// would round off the rims.
MeshBuilder& MeshBuilder::rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
  const float length = glm::distance(from, to);
  const Scope laid = at(Pose{from, math::fromTo(math::up, to - from)});
  lathe({}, {{0, 0}, {fromRadius, 0}}, color, sides);
  lathe({}, {{fromRadius, 0}, {toRadius, length}}, color, sides);
  return lathe({}, {{toRadius, length}, {0, length}}, color, sides);
}

MeshBuilder& MeshBuilder::lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
  const int last = int(profile.size()) - 1;
  const auto vertex = [&](int ring, int step) {
    // The slope between the rings on either side, clamped at the ends; a quarter turn of it gives
    // the outward normal.
    const Vec2 along = math::normalized(profile[std::min(ring + 1, last)] - profile[std::max(ring - 1, 0)]);
    const Vec3 out = around(step, sides);
    return Vertex{base + out * profile[ring].x + math::up * profile[ring].y, out * along.y - math::up * along.x, color};
  };
  for (int ring = 0; ring < last; ++ring) {
    const Vec2 low = profile[ring], high = profile[ring + 1];
    // A level step that reaches the axis becomes one disc. From radius 0 to 0.5 it is a lower lid,
    // flipped to face down; from 0.5 to 0 it faces up.
    if (low.y == high.y && low.x * high.x == 0) {
      const Scope lid = at(base + math::up * low.y, {}, {1, low.x > 0 ? 1 : -1, 1});
      disc({}, low.x + high.x, color, sides);
      continue;
    }
    for (int step = 0; step < sides; ++step) {
      const Vertex a = vertex(ring, step), b = vertex(ring, step + 1);
      const Vertex c = vertex(ring + 1, step + 1), d = vertex(ring + 1, step);
      if (shading == Shading::Flat) {
        quad(a.position, b.position, c.position, d.position, color);
        continue;
      }
      // At radius 0 two of the four corners fall together, and the triangle that has both is left
      // out.
      if (low.x > 0) triangle(a, b, c);
      if (high.x > 0) triangle(a, c, d);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, Vec3 radii, Color color, int sides) {
  const int rings = std::max(2, (sides + 2) / 2);
  std::vector<Vec2> profile{{0, -1}};
  for (int ring = 1; ring < rings; ++ring) {
    const float angle = math::pi * float(ring) / float(rings);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  // The poles are written out because the sine of pi in floats is not quite 0, and `lathe` tests
  // for exact zeros. Eight sides give 5 bands of 36 degrees each.
  profile.emplace_back(0, 1);
  const Scope stretched = at(centre, {}, radii);
  return lathe({}, profile, color, sides);
}

MeshBuilder& MeshBuilder::blob(Vec3 centre, Vec3 radii, Color color, float roughness, int detail) {
  Ball ball = icosahedron();
  for (int i = 0; i < detail; ++i) ball = subdivided(ball);
  const Quat turn = math::euler(0, random.range(0.0f, 360.0f), 0);
  std::vector<Vertex> points;
  for (const Vec3& point : ball.points) {
    const Vec3 out = turn * point;
    // Each shared point is moved once, so that the faces around it stay joined; a roughness of
    // 0.15 gives 0.85 to 1.15 of the radius. The normal is that of the ellipsoid without its
    // lumps.
    points.push_back({centre + out * radii * (1 + random.range(-roughness, roughness)), out / radii, color});
  }
  for (const auto [a, b, c] : ball.faces) {
    if (shading == Shading::Smooth) {
      triangle(points[a], points[b], points[c]);
    } else {
      triangle(points[a].position, points[b].position, points[c].position, color);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::append(const MeshBuilder& other) {
  for (std::size_t i = 0; i < other.corners.size(); i += 3) {
    triangle(other.corners[i], other.corners[i + 1], other.corners[i + 2]);
  }
  return *this;
}

// `retouch` gets finished vertices in the space of the mesh, not the current one. It runs for each
// triangle's corner, so a point where faces meet must be moved alike each time or a gap opens.
MeshBuilder& MeshBuilder::retouched(const std::function<void()>& draw, const std::function<void(Vertex&)>& retouch) {
  const std::size_t first = corners.size();
  draw();
  for (std::size_t i = first; i < corners.size(); ++i) retouch(corners[i]);
  return *this;
}

// The keys are views of the bytes in `corners`, which must not change while the map is in use.
// Corners merge only if they match bit for bit: the 6 of a flat quad become 4 vertices, but flat
// faces that meet at an angle share none.
render::MeshPtr MeshBuilder::build() const {
  render::Mesh mesh;
  std::unordered_map<std::string_view, std::uint32_t> known(corners.size());
  for (const Vertex& corner : corners) {
    const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
    const auto [entry, isNew] = known.try_emplace(bytes, std::uint32_t(mesh.vertices.size()));
    if (isNew) mesh.vertices.push_back({.position = corner.position, .normal = corner.normal, .color = corner.color});
    mesh.indices.push_back(entry->second);
  }
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return render::share(std::move(mesh));
}

}  // namespace brindlemoor::art
