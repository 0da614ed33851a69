/*
 * Puts the visible valley into a scene: squares of ground with what stands on them, the horizon,
 * the water, the plants and the moving parts of structures. The constructor only sets up the plant
 * layouts, and `addTo` creates the objects. Meshes for a chunk are made in its renderer's
 * `prepare`, which works from its own share of the landscape and so doesn't depend on the
 * `Scenery` still being there.
 */
#include "art/valley/scenery.h"

#include <fmt/format.h>

#include "art/mesh_cache.h"
#include "art/valley/bridge.h"

namespace brindlemoor::art {
namespace {

constexpr float farFrom = 40;
constexpr std::size_t postsInARun = 8;

/// A long fence is drawn in runs, each with the chunk that holds its middle.
void drawFences(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod) {
  for (const Plan::FenceLine& fence : land.plan.fences) {
    const std::vector<Vec3> posts = land.postsOf(fence);
    // Neighbouring runs share a post, so that no gap opens between them. With 20 posts the runs
    // are 0 to 8, 8 to 16 and 16 to 19; with 17 the second run ends the fence, and fewer than two
    // posts draw nothing.
    for (std::size_t first = 0; first + 1 < posts.size(); first += postsInARun) {
      const std::vector run(posts.begin() + first, posts.begin() + std::min(first + postsInARun + 1, posts.size()));
      if (chunk.holds(onMap(run[run.size() / 2]))) drawFence(mesh, fence.kind, run, lod);
    }
  }
}

/// What stands on the ground and casts a shadow.
void drawStanding(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod) {
  for (const auto& [kind, site] : land.plan.structures) {
    if (!chunk.holds(site.at)) continue;
    const auto standing = mesh.at(land.poseOf(site));
    // Starting from the same seed makes a structure's random details independent of what was drawn
    // before it in the chunk. The grain is cleared afterwards so that it doesn't carry over to the
    // next thing drawn.
    mesh.random = math::Random(1);
    kind->draw(mesh, lod);
    mesh.grain = 0;
  }
  drawFences(mesh, land, chunk, lod);
  if (chunk.holds(land.plan.bridge.at)) {
    const auto spanning = mesh.at(land.bridge.pose);
    drawBridge(mesh, land.bridge, lod);
  }
}

void drawChunk(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod) {
  drawStanding(mesh, land, chunk, lod);
  drawRailway(mesh, land, chunk, lod);
  for (const Plan::Patch& patch : land.plan.patches) {
    if (chunk.holds(patch.at)) drawPatch(mesh, land, patch, lod);
  }
  drawGround(mesh, land, chunk, lod);
}

}  // namespace

Scenery::Scenery(std::shared_ptr<const Landscape> landscape) : land(std::move(landscape)) {
  // The number serves both as the `Tree` and as the index into the landscape's trees, so the two
  // must keep the same order.
  for (int kind = 0; kind < treeKinds; ++kind) {
    trees.emplace_back(Tree(kind), render::ScatterRenderer::layout(land->trees[kind]));
  }
  using enum Cover;
  // A kind of cover that is missing from this list is never shown.
  for (const Cover kind : {Bush, Rock, Tuft, Daisies, Wildflowers, Fern, Toadstools, Pebbles, Reeds, Wheat, Lilies}) {
    cover.emplace_back(kind, render::ScatterRenderer::layout([land = land, kind] { return sowCover(*land, kind); }));
  }
}

void Scenery::addChunk(scene::Object& parent, Chunk chunk) const {
  auto& renderer = parent.add<Deferred<render::MeshRenderer>>();
  renderer.prepare = [land = land, chunk](render::MeshRenderer& self) {
    const auto mesh = [&](std::string_view part, auto draw, Lod lod) {
      return cachedMesh(fmt::format("valley {} {} {}", chunk.column, chunk.row, part),
                        [&](MeshBuilder& builder) { draw(builder, *land, chunk, lod); });
    };
    self.mesh = mesh("near", drawChunk, Lod::Near);
    self.details = {{farFrom, mesh("far", drawChunk, Lod::Far)}};
    // The shadow leaves out ground, track and patches. A chunk where nothing stands gets an empty
    // mesh, and the next line then turns its shadow off.
    self.shadowMesh = mesh("shadow", drawStanding, Lod::Far);
    self.castsShadow = self.shadowMesh->triangleCount() > 0;
    self.still = true;
  };
}

void Scenery::addTo(scene::Object& parent) const {
  scene::Object& ground = parent.addChild("Ground");
  // Counts row by row: with 4 chunks across, 6 is column 2 of row 1.
  for (int i = 0; i < chunksAcross * chunksAcross; ++i) addChunk(ground, {i % chunksAcross, i / chunksAcross});
  addMesh(ground, "valley horizon", [land = land](MeshBuilder& mesh) { drawHorizon(mesh, *land); }).castsShadow = false;
  addMesh(
      parent.addChild("Water"), "valley water", [land = land](MeshBuilder& mesh) { drawWater(mesh, *land); },
      cachedMaterial("water", {.shading = render::Shading::Water, .blend = render::Blend::Alpha}))
      .castsShadow = false;

  scene::Object& plants = parent.addChild("Plants");
  for (const auto& [kind, copies] : trees) scatter(plants, kind, copies);
  for (const auto& [kind, copies] : cover) scatter(plants, kind, copies);
  for (const Plan::SingleTree& tree : land->plan.trees) {
    // Only a tree with a name gets an object of its own here.
    if (tree.name.empty()) continue;
    scene::Object& object = parent.addChild(tree.name, land->onLand(tree.at));
    object.setLocalScale(Vec3(tree.size));
    addTree(object, tree.kind);
    object.get<render::Renderer>()->still = true;
  }
  for (const auto& [kind, site] : land->plan.structures) {
    if (!kind->addLiveParts) continue;
    const Pose pose = land->poseOf(site);
    kind->addLiveParts(parent.addChild(std::string(kind->name), pose.position, pose.rotation));
  }
}

}  // namespace brindlemoor::art
