#pragma once

#include "platform/render/material.h"
#include "platform/scene/service.h"

namespace brindlemoor::render {

/// The sky, light and air of the scene. A change shows in the next frame.
struct Environment : scene::Service {
  MaterialPtr skybox;  ///< With none, a fine day.
  float ambientIntensity = 1;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f};
  float fogDensity = 0.01f;  ///< Per metre.

  /// Back to a fine day with no fog, as each scene starts.
  void reset();
  void onSceneChange() override { reset(); }
};

inline Environment& environment() { return scene::service<Environment>(); }

}  // namespace brindlemoor::render
