#pragma once

#include "art/mesh_cache.h"

namespace brindlemoor::art {

/// The renderer of a dressed animal or person, with its meshes made now rather than at its first drawing.
inline render::SkinnedMeshRenderer& preparedSkin(scene::Object& dressed) {
  auto& renderer = *dressed.get<Deferred<render::SkinnedMeshRenderer>>();
  if (renderer.prepare) std::exchange(renderer.prepare, nullptr)(renderer);
  return renderer;
}

}  // namespace brindlemoor::art
