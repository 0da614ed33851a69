#pragma once

#include "art/mesh_builder.h"

// What stands and hangs in the stable. Each is drawn at the origin; whatever hangs on a wall faces +z.

namespace brindlemoor::art::stable {

void drawBale(MeshBuilder& mesh);
void drawBarrelOfApples(MeshBuilder& mesh);
void drawBucket(MeshBuilder& mesh, Color color);
void drawSack(MeshBuilder& mesh);
void drawPitchfork(MeshBuilder& mesh);
void drawRosette(MeshBuilder& mesh, Color color);
void drawHorseshoe(MeshBuilder& mesh);
void drawTrophyShelf(MeshBuilder& mesh);
/// A rail of folded saddle blankets.
void drawBlanketRail(MeshBuilder& mesh);
/// Its glass goes into `glow`.
void drawLantern(MeshBuilder& mesh, MeshBuilder& glow, Vec3 hook);
void drawBunting(MeshBuilder& mesh, Vec3 from, Vec3 to);

}  // namespace brindlemoor::art::stable
