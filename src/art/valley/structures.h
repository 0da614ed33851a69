#pragma once

#include <string_view>
#include <vector>

#include "art/mesh_builder.h"
#include "art/valley/lod.h"
#include "art/valley/solids.h"

namespace brindlemoor::scene {
class Object;
}

namespace brindlemoor::art {

/// A kind of building or fixture. It is modelled standing on the origin, with its front towards +z.
struct StructureKind {
  std::string_view name;
  void (*draw)(MeshBuilder& mesh, Lod lod);
  Solids solids{};
  bool hasWalls = false;  ///< Cameras keep out of it.
  Color mapColor = palette::wood;
  /// Adds what moves or glows, under an object that stands where the structure does.
  void (*addLiveParts)(scene::Object& site) = nullptr;
};

/// Every kind that valley.yaml may name.
const std::vector<StructureKind>& structureKinds();
/// Throws for an unknown name.
const StructureKind& structureKind(std::string_view name);

std::vector<StructureKind> houseKinds();
std::vector<StructureKind> farmBuildingKinds();
std::vector<StructureKind> fixtureKinds();
std::vector<StructureKind> wildKinds();
StructureKind windmillKind();
StructureKind marketKind();

}  // namespace brindlemoor::art
