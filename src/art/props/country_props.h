#pragma once

#include "art/mesh_builder.h"

/// What the farmer comes across on foot, and what is put up for a feast.
namespace brindlemoor::art::country {

void herbs(MeshBuilder& mesh);
void berryBush(MeshBuilder& mesh);
void spring(MeshBuilder& mesh);
void mushrooms(MeshBuilder& mesh);
void lantern(MeshBuilder& mesh);
void strawBed(MeshBuilder& mesh);
void leaves(MeshBuilder& mesh);
void pumpkins(MeshBuilder& mesh);
/// Both lie about a foal's shin.
void paste(MeshBuilder& mesh);
void bandage(MeshBuilder& mesh);

void flowerArch(MeshBuilder& mesh);
void balloons(MeshBuilder& mesh);
void feastTable(MeshBuilder& mesh);
void trophy(MeshBuilder& mesh);

}  // namespace brindlemoor::art::country
