#pragma once

#include "art/mesh_builder.h"

namespace brindlemoor::art {

/// A spoked wheel about the x axis, with its hub at the origin.
void drawWheel(MeshBuilder& mesh, float radius, float width, Color spokes, Color tyre, int sides = 14);

}  // namespace brindlemoor::art
