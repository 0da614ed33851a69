#pragma once

#include "art/mesh_builder.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {

/// Starts on an empty lawn, if that picture is asked for.
inline bool beginOnLawn(Studio& studio, const std::string& picture) {
  if (!studio.wants(picture)) return false;
  studio.restart();
  const auto lawn = art::MeshBuilder().disc({}, 300, Color::hex(0x7fb850), 24).build();
  scene::create("lawn").add<render::MeshRenderer>(lawn).castsShadow = false;
  return true;
}

}  // namespace brindlemoor::playtest
