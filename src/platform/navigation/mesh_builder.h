#pragma once

// Inside navigation only.

#include <span>

#include "platform/navigation/mesh.h"

namespace brindlemoor::navigation {

/// Runs Recast, and gives the data of one Detour tile, which the caller frees. Empty when there is nowhere to walk.
std::span<unsigned char> buildTile(const physics::Heightfield& land, const Mesh::Pieces& scenery,
                                   const MeshSettings& settings);

}  // namespace brindlemoor::navigation
