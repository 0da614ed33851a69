#pragma once

#include "art/valley/landscape.h"

namespace brindlemoor::art {

/// The stone arch under a deck and the walls along it, in the deck's own space.
void drawBridge(MeshBuilder& mesh, const Deck& deck, Lod lod);
Solids parapetSolids(const Deck& deck);

}  // namespace brindlemoor::art
