#pragma once

#include "platform/render/renderer.h"

namespace brindlemoor::render {

/// An unlit ribbon through points of the world, turned to face the camera.
class LineRenderer : public Renderer {
 public:
  void collect(Frame& frame) override;

  std::vector<Vec3> points;
  float width = 0.1f;  ///< Metres.
  Color color;         ///< Multiplies the material's colour.
};

}  // namespace brindlemoor::render
