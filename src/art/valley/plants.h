#pragma once

#include "art/mesh_builder.h"
#include "art/valley/lod.h"
#include "platform/render/scatter.h"

namespace brindlemoor::art {

/// Trees stand 7 to 11 m high, with room to ride beneath them.
enum class Tree { Oak, Birch, Pine, Maple, Cherry, Apple };
inline constexpr int treeKinds = 6;

/// What grows or lies on the ground.
enum class Cover { Bush, Rock, Tuft, Daisies, Wildflowers, Fern, Toadstools, Pebbles, Reeds, Wheat, Lilies };

/// The radius of a trunk at the height of a horse, for a tree of scale 1.
inline constexpr float trunkRadius = 0.4f;

void drawTree(MeshBuilder& mesh, Tree kind, Lod lod = Lod::Near);

/// An ellipsoid of leaves, in the tree's own space, for a tree of scale 1.
struct CrownPart {
  Vec3 centre, radii;
};
/// About the room that a tree's leaves fill, as seen close up.
std::vector<CrownPart> crownOf(Tree kind);

/// Tells what looks for trees where they stand: on its own object, or at the `copies`.
class Trees : public scene::Component {
 public:
  Trees(Tree kind, render::ScatterRenderer::LayoutPtr copies) : kind(kind), copies(std::move(copies)) {}

  Tree kind;
  render::ScatterRenderer::LayoutPtr copies;  ///< None for a single tree.
};
void drawCover(MeshBuilder& mesh, Cover kind, Lod lod = Lod::Near);

/// Shows one tree on an object, which may then be moved or shaken.
void addTree(scene::Object& object, Tree kind);
/// Shows many of a kind that never move, simpler with distance. Nothing collides with them.
void scatter(scene::Object& object, Tree kind, render::ScatterRenderer::LayoutPtr copies);
void scatter(scene::Object& object, Cover kind, render::ScatterRenderer::LayoutPtr copies);

}  // namespace brindlemoor::art
