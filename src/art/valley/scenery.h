#pragma once

#include <memory>

#include "art/valley/landscape.h"

// What is seen of the valley. None of it is made until it is first drawn.

namespace brindlemoor::art {

/// The ground is drawn in this many squares each way.
inline constexpr int chunksAcross = 4;

/// A square of the map.
struct Chunk {
  int column, row;

  static constexpr float size = 2.0f * Plan::halfSize / chunksAcross;
  Vec2 corner() const { return Vec2(column, row) * size - float(Plan::halfSize); }
  bool holds(Vec2 point) const { return glm::floor((point - corner()) / size) == Vec2(); }
};

Color grassColor(const Landscape& land, Vec3 ground);
/// The colour of a patch from afar.
Color groundColor(Ground kind);

void drawGround(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod);
void drawWater(MeshBuilder& mesh, const Landscape& land);
/// The hills beyond the terrain's edge, and the mountains behind them.
void drawHorizon(MeshBuilder& mesh, const Landscape& land);
/// What lies on a patch: furrows, crops or paving.
void drawPatch(MeshBuilder& mesh, const Landscape& land, const Plan::Patch& patch, Lod lod);
/// The track, the platform and the tunnel mouths, as far as they lie in a chunk.
void drawRailway(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod);
/// The height of the top of the rails.
inline constexpr float railTop = railwayBed + 0.4f;

std::vector<render::Placement> sowCover(const Landscape& land, Cover kind);
/// The land from above, `reach` metres each way from the origin.
void paintMap(render::Bitmap& bitmap, const Landscape& land, float reach);

/// Shows a landscape in any number of scenes, with the same meshes.
class Scenery {
 public:
  explicit Scenery(std::shared_ptr<const Landscape> land);

  void addTo(scene::Object& parent) const;

 private:
  void addChunk(scene::Object& parent, Chunk chunk) const;

  std::shared_ptr<const Landscape> land;
  std::vector<std::pair<Tree, render::ScatterRenderer::LayoutPtr>> trees;
  std::vector<std::pair<Cover, render::ScatterRenderer::LayoutPtr>> cover;
};

}  // namespace brindlemoor::art
