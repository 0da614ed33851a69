#pragma once

#include "platform/render/renderer.h"

namespace brindlemoor::render {

/// One copy of a scattered mesh, in the world.
struct Placement {
  Vec3 position;
  Quat rotation{};
  Vec3 scale{1};
  Color tint{};
};

/// Draws thousands of still copies of a mesh (trees, fence pieces, tufts of grass) in one call for each level of
/// detail. Each copy is culled, and has its detail chosen, by itself; near `drawDistance` it shrinks away.
class ScatterRenderer : public Renderer {
 public:
  /// The copies, sorted into cells. Made when first drawn, and shared by every renderer that is given it.
  class Layout;
  using LayoutPtr = std::shared_ptr<Layout>;
  /// `place` is called at the first drawing, so a run that draws nothing never pays for it.
  static LayoutPtr layout(std::function<std::vector<Placement>()> place);
  static LayoutPtr layout(std::vector<Placement> placements);
  /// Visits the matrix of each copy, placing them first if they have not been.
  static void forEachCopy(const LayoutPtr& copies, const std::function<void(const Mat4&)>& visit);

  ScatterRenderer(MeshPtr mesh, LayoutPtr copies, MaterialPtr material = {});

  void collect(Frame& frame) override;
  void collectAllCasters(BatchList& casters) const override;

  MeshPtr mesh;
  std::vector<Detail> details;  ///< Nearest first.
  MeshPtr shadowMesh;           ///< A simpler shape to cast the shadows. With none, the last of `details`, or `mesh`.
  LayoutPtr copies;
};

}  // namespace brindlemoor::render
