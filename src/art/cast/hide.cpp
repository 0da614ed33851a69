/*
 * Paints an animal's hide into one square texture and supplies the noise that markings can draw
 * on. Each part owns a cell of the square; its pixels are traced back to points on the part's
 * loft, and the markings give the colour there. The mesh must use patchOf for its texture
 * coordinates, or paint and skin will not line up.
 */
#include "art/cast/hide.h"

#include "platform/worker/parallel.h"

namespace brindlemoor::art {
namespace {

/// Each part is painted this far past its edges, so that its neighbours do not bleed into it from a distance.
constexpr float gutter = 0.012f;

// The trunk fills the left half and the legs stand side by side in the right, their columns
// computed from the first four values of Part. The corner from 0.875 to 1 belongs to no part.
Patch cellOf(Part part) {
  switch (part) {
    case Part::Trunk: return {{0, 0}, {0.5f, 1}};
    case Part::Head: return {{0.5f, 0}, {1, 0.375f}};
    case Part::Jaw: return {{0.5f, 0.875f}, {0.625f, 1}};
    case Part::Tail: return {{0.625f, 0.875f}, {0.75f, 1}};
    case Part::Ear: return {{0.75f, 0.875f}, {0.875f, 1}};
    default: return {{0.5f + 0.125f * float(part), 0.375f}, {0.625f + 0.125f * float(part), 0.875f}};
  }
}

void paintPart(render::Bitmap& bitmap, Part part, const Loft& loft, float side, const Markings& markings) {
  // Pixels are taken from the whole cell but measured against the smaller patch, so those in the
  // gutter fall outside 0..1.
  const Patch cell = cellOf(part), patch = patchOf(part);
  const float size = float(bitmap.width);
  const auto placeOf = [&](int pixel, int axis) {
    return ((float(pixel) + 0.5f) / size - patch.from[axis]) / (patch.to[axis] - patch.from[axis]);
  };
  const int firstRow = int(cell.from.y * size);
  // Rows are painted in parallel, so the markings must bear being called from several threads at
  // once.
  worker::inParallel(int(cell.to.y * size) - firstRow, [&](int row) {
    const int y = firstRow + row;
    // In the gutter this repeats the first or last ring.
    const float along = math::clamp01(placeOf(y, 1)) * loft.end();
    const Ring ring = loft.ring(along);
    for (int x = int(cell.from.x * size); x < int(cell.to.x * size); ++x) {
      const float around = placeOf(x, 0);
      const Vec3 point = ring.point(around), flip{side, 1, 1};
      // Distance is taken to the nearest whole turn, so 0.1 and 0.9 both give 0.1 and the two
      // flanks match.
      const Spot spot{part, point * flip, math::normalized(point - ring.centre) * flip, along,
                      std::abs(around - std::round(around))};
      bitmap.at(x, y) = render::Pixel::from(markings(spot).withAlpha(1));
    }
  });
}

std::uint32_t hash(glm::ivec3 cell) {
  std::uint32_t bits =
      std::uint32_t(cell.x) * 0x9e3779b1u ^ std::uint32_t(cell.y) * 0x85ebca6bu ^ std::uint32_t(cell.z) * 0xc2b2ae35u;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  return bits ^ bits >> 13;
}

glm::ivec3 cornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

}  // namespace

Patch patchOf(Part part) { return {cellOf(part).from + gutter, cellOf(part).to - gutter}; }

// This point lies in the unclaimed corner, which paintHide leaves white, so the colour comes
// through unchanged.
Paint plainPaint(Color color) { return {color, {Vec2(0.94f), Vec2(0.94f)}}; }

render::TexturePtr paintHide(Species species, int size, Markings markings) {
  auto texture = std::make_shared<render::Texture>(size, size, [=](render::Bitmap& bitmap) {
    const Anatomy anatomy = anatomyOf(species);
    std::ranges::fill(bitmap.pixels, render::Pixel::from(colors::white));
    for (int foot = 0; foot < 4; ++foot) {
      paintPart(bitmap, Part(foot), anatomy.legLoft(foot), float(sideOf(foot)), markings);
    }
    paintPart(bitmap, Part::Trunk, anatomy.trunkLoft(), 1, markings);
    paintPart(bitmap, Part::Head, anatomy.headLoft(), 1, markings);
    paintPart(bitmap, Part::Tail, anatomy.tailLoft(), 1, markings);
    paintPart(bitmap, Part::Ear, anatomy.earLoft(1), 1, markings);
    if (!anatomy.jaw.empty()) paintPart(bitmap, Part::Jaw, anatomy.jawLoft(), 1, markings);
  });
  texture->mipmaps = true;
  return texture;
}

// Blends the random values of the eight surrounding lattice corners. Their shares add up to 1,
// which keeps the result within 0..1.
float noise(Vec3 point) {
  const Vec3 base = glm::floor(point), t = glm::smoothstep(0.0f, 1.0f, point - base);
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const float share = (corner & 1 ? t.x : 1 - t.x) * (corner & 2 ? t.y : 1 - t.y) * (corner & 4 ? t.z : 1 - t.z);
    sum += share * float(hash(glm::ivec3(base) + cornerOffset(corner)) & 1023);
  }
  return sum / 1023;
}

float cellDistance(Vec3 point) {
  const glm::ivec3 base = glm::floor(point);
  float nearest = 1;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 cell = base + cornerOffset(corner);
    const std::uint32_t bits = hash(cell);
    // Three bytes of the hash shift the point by up to 0.35 from its lattice corner along each
    // axis.
    const Vec3 gap = Vec3(cell) + (Vec3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 255.0f - 0.5f) * 0.7f - point;
    nearest = std::min(nearest, glm::dot(gap, gap));
  }
  return std::sqrt(nearest);
}

}  // namespace brindlemoor::art
