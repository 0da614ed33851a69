/*
 * Gathers the structure kinds of all groups into one list, built on first use, and looks them up
 * by exact name.
 */
#include "art/valley/structures.h"

#include <stdexcept>

namespace brindlemoor::art {

const std::vector<StructureKind>& structureKinds() {
  static const std::vector<StructureKind> kinds = [] {
    std::vector<StructureKind> all{windmillKind(), marketKind()};
    for (const auto& group : {houseKinds(), farmBuildingKinds(), fixtureKinds(), wildKinds()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return kinds;
}

// The reference stays good after the call, because the list is static and constant.
const StructureKind& structureKind(std::string_view name) {
  const auto found = std::ranges::find(structureKinds(), name, &StructureKind::name);
  if (found == structureKinds().end()) throw std::invalid_argument("no structure is called " + std::string(name));
  return *found;
}

}  // namespace brindlemoor::art
