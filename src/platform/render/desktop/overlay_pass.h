#pragma once

#include "platform/render/desktop/gl_objects.h"
#include "platform/render/draw_list.h"

namespace brindlemoor::render::gl {

/// Draws a draw list over the bound framebuffer.
class OverlayPass {
 public:
  explicit OverlayPass(Resources& resources);

  void draw(const DrawList& list, Vec2 screen);

 private:
  Resources& resources;
  Program plain, textured;
  Name vertexArray = newVertexArray(), vertices = newBuffer(), indices = newBuffer();
};

}  // namespace brindlemoor::render::gl
