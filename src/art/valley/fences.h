#pragma once

#include <vector>

#include "art/mesh_builder.h"
#include "art/valley/lod.h"
#include "art/valley/solids.h"

namespace brindlemoor::art {

enum class Fence { Rail, White, Picket, Stone };

/// The most metres between two posts that looks right.
inline constexpr float fenceSpan = 3.2f;

/// A fence through posts that stand on the ground.
void drawFence(MeshBuilder& mesh, Fence kind, const std::vector<Vec3>& posts, Lod lod = Lod::Near);
Solids fenceSolids(Fence kind, const std::vector<Vec3>& posts);

}  // namespace brindlemoor::art
