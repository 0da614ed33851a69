/*
 * Turns placements into instances for the batches of a frame. A layout sorts its placements into
 * square cells of the ground the first time the cells are asked for. `collect` then drops whole
 * cells by distance, view and shadow reach, tests the copies in the remaining cells one by one,
 * and adds a copy to the batches of a single level of detail, to the shadow casters, or to both.
 * `collectAllCasters` walks the same cells without looking at the eye or the view.
 */
#include "platform/render/scatter.h"

#include <map>
#include <utility>

#include "platform/render/frame.h"

namespace brindlemoor::render {
namespace {

// Metres along x and z; height plays no part in the sorting. Rounding down puts x = 50 in column 2
// and x = -1 in column -1.
constexpr float cellSize = 24;
/// Metres. The shadow of anything lower is lost in the coarse map for the distance.
constexpr float lowestFarCaster = 1.8f;
/// The last share of the draw distance, over which a copy shrinks to nothing.
constexpr float shrinkingShare = 0.2f;

Mat4 matrixOf(const Placement& placement) {
  Mat4 matrix = glm::mat4_cast(placement.rotation);
  // Scales the columns, which are the copy's own axes, so the scale acts before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= placement.scale[axis];
  matrix[3] = Vec4(placement.position, 1);
  return matrix;
}

/// The batches of one level of detail, one for each slot.
struct Level {
  float from;
  std::vector<Batch*> batches;
};

// `batches` follows the order of the slots, and `collect` counts on that to find the material of
// each batch. A detail without a mesh gives a level with no batches: at that distance a copy is
// not drawn, though it may still cast a shadow.
Level levelOf(const Renderer& renderer, const Detail& detail, Frame& frame) {
  Level level{detail.from * frame.zoom};
  for (int slot = 0; detail.mesh && slot < detail.mesh->slotCount(); ++slot) {
    const Look look(*renderer.sharedMaterial(slot));
    // The address is kept while later slots and levels call `find`, so a batch has to stay where
    // it is once found.
    level.batches.push_back(&frame.surfaces.find(*detail.mesh, detail.mesh->slot(slot), look));
  }
  return level;
}

}  // namespace

class ScatterRenderer::Layout {
 public:
  struct Copy {
    Mat4 matrix;
    Color tint;
    float scale;
  };
  struct Cell {
    // Of the positions alone; `collect` adds the size of the mesh.
    Bounds origins;
    float largestScale = 0;
    std::vector<Copy> copies;
  };

  explicit Layout(std::function<std::vector<Placement>()> place) : place(std::move(place)) {}

  const std::vector<Cell>& cells() {
    // `place` is emptied as it is taken, so it runs at most once, and whatever it captured is
    // freed after the sorting.
    if (place) sortIntoCells(std::exchange(place, {})());
    return grid;
  }

 private:
  void sortIntoCells(const std::vector<Placement>& placements) {
    std::map<std::pair<float, float>, Cell> byPlace;
    for (const Placement& placement : placements) {
      const Vec3 corner = glm::floor(placement.position / cellSize);
      // The largest axis, so that a sphere grown by it still holds an unevenly scaled copy: (1, 3,
      // 1) counts as 3.
      const float scale = std::max({placement.scale.x, placement.scale.y, placement.scale.z});
      Cell& cell = byPlace[{corner.x, corner.z}];
      cell.origins.include(placement.position);
      cell.largestScale = std::max(cell.largestScale, scale);
      cell.copies.push_back({matrixOf(placement), placement.tint, scale});
    }
    for (auto& entry : byPlace) grid.push_back(std::move(entry.second));
  }

  std::function<std::vector<Placement>()> place;
  std::vector<Cell> grid;
};

ScatterRenderer::LayoutPtr ScatterRenderer::layout(std::function<std::vector<Placement>()> place) {
  return std::make_shared<Layout>(std::move(place));
}

ScatterRenderer::LayoutPtr ScatterRenderer::layout(std::vector<Placement> placements) {
  return layout([placements = std::move(placements)] { return placements; });
}

void ScatterRenderer::forEachCopy(const LayoutPtr& copies, const std::function<void(const Mat4&)>& visit) {
  for (const Layout::Cell& cell : copies->cells()) {
    for (const Layout::Copy& copy : cell.copies) visit(copy.matrix);
  }
}

ScatterRenderer::ScatterRenderer(MeshPtr mesh, LayoutPtr copies, MaterialPtr material)
    : mesh(std::move(mesh)), copies(std::move(copies)) {
  setMaterial(std::move(material));
  still = true;
}

void ScatterRenderer::collectAllCasters(BatchList& casters) const {
  if (!mesh || !copies) return;
  Batch& batch = casters.whole(shadowShape(mesh, details, shadowMesh));
  for (const Layout::Cell& cell : copies->cells()) {
    for (const Layout::Copy& copy : cell.copies) {
      // A mesh whose top is at 0.9 needs a scale of at least 2 to count.
      if (mesh->bounds().max.y * copy.scale >= lowestFarCaster) batch.instances.emplace_back(copy.matrix, copy.tint);
    }
  }
}

void ScatterRenderer::collect(Frame& frame) {
  if (!mesh || !copies || mesh->bounds().empty()) return;
  std::vector<Level> levels{levelOf(*this, {0, mesh}, frame)};
  for (const Detail& detail : details) levels.push_back(levelOf(*this, detail, frame));
  Batch* const shadows = castsShadow ? &frame.casters.whole(shadowShape(mesh, details, shadowMesh)) : nullptr;
  const Vec4 meshCenter(mesh->bounds().center(), 1);
  const float meshRadius = glm::length(mesh->bounds().extents());

  const auto collectCopy = [&](const Layout::Copy& copy) {
    const Vec3 center = copy.matrix * meshCenter;
    const float radius = meshRadius * copy.scale;
    const float distance = glm::distance(frame.eye, center);
    if (distance >= drawDistance) return;
    const bool seen = frame.shows(center, radius, distance);
    const bool casts = shadows && frame.showsShadowOf(center, radius);
    if (!seen && !casts) return;

    Instance instance(copy.matrix, copy.tint);
    instance.distance = distance;
    // With a draw distance of 100 the size is 1 up to 80, 0.5 at 90, and nears 0 at 100. The early
    // return above keeps it from going negative.
    const float size = std::min((1 - distance / drawDistance) / shrinkingShare, 1.0f);
    // The last component holds the position and is left alone, so the copy shrinks towards its own
    // origin.
    for (Vec4& row : instance.rows) row *= Vec4(size, size, size, 1);
    if (casts) shadows->instances.push_back(instance);
    if (!seen) return;

    // Searches from the farthest level, which needs `details` in order of distance. Level 0 begins
    // at 0, so the search always ends: with levels from 0, 30 and 80, a copy at 50 fails the last
    // and stops at 30.
    auto level = levels.rbegin();
    while (distance < level->from) ++level;
    for (int slot = 0; Batch * batch : level->batches) {
      // Starts from the copy's tint for each slot, so that the colours of the materials do not
      // multiply up.
      instance.tint = copy.tint * sharedMaterial(slot++)->color;
      batch->instances.push_back(instance);
      batch->nearShadows = batch->nearShadows || frame.inShadowReach(center, radius);
    }
  };

  for (const Layout::Cell& cell : copies->cells()) {
    const Vec3 center = cell.origins.center();
    // The bounds hold origins only, so the farthest that a copy can reach from its origin is
    // added. With extents of length 16, a mesh radius of 2 with its centre 1 away, and a largest
    // scale of 2, that is 16 + 3 * 2 = 22.
    const float radius =
        glm::length(cell.origins.extents()) + (meshRadius + glm::length(Vec3(meshCenter))) * cell.largestScale;
    if (glm::distance(frame.eye, center) - radius > drawDistance) continue;
    // A cell out of view goes on if its shadows may still fall into it.
    if (!frame.view.touches(center, radius) && !(shadows && frame.inShadowReach(center, radius))) continue;
    std::ranges::for_each(cell.copies, collectCopy);
  }
}

}  // namespace brindlemoor::render
