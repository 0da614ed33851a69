/*
 * Uploads a draw list's vertices and indices afresh and draws its batches in order, blended and
 * clipped, with one shader for textured batches and another for plain ones. It switches blending
 * and the scissor test on and off again itself, but expects the depth test and culling to be off
 * already.
 */
#include "platform/render/desktop/overlay_pass.h"

#include "platform/render/desktop/shaders.h"

namespace brindlemoor::render::gl {

OverlayPass::OverlayPass(Resources& resources)
    : resources(resources),
      plain("", shaders::overlayVertex, shaders::overlayFragment),
      textured("#define TEXTURED\n", shaders::overlayVertex, shaders::overlayFragment) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  constexpr std::size_t stride = sizeof(DrawList::Vertex);
  point(Position, 2, GL_FLOAT, stride, offsetof(DrawList::Vertex, position));
  point(Uv, 2, GL_FLOAT, stride, offsetof(DrawList::Vertex, uv));
  point(Tint, 4, GL_UNSIGNED_BYTE, stride, offsetof(DrawList::Vertex, color), true);
}

void OverlayPass::draw(const DrawList& list, Vec2 screen) {
  if (list.batches.empty()) return;
  // Has to precede the upload of the indices, whose buffer is recorded in the bound vertex array.
  glBindVertexArray(vertexArray);
  stream(GL_ARRAY_BUFFER, vertices, list.vertices);
  stream(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices);
  glEnable(GL_BLEND);
  // Colours mix by alpha while the framebuffer's own alpha stays as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list.batches) {
    const DrawList::Clip clip = batch.clip.value_or(DrawList::Clip{{}, screen});
    const glm::ivec2 low = glm::round(glm::clamp(clip.min, Vec2(0), screen));
    // Rounding the edges rather than the size keeps neighbours flush: 0 to 10.4 and 10.4 to 20
    // become ten pixels each.
    const glm::ivec2 size = glm::ivec2(glm::round(glm::clamp(clip.max, Vec2(0), screen))) - low;
    // An empty clip shows nothing, and a negative size would be an error to glScissor.
    if (size.x <= 0 || size.y <= 0) continue;
    glScissor(low.x, low.y, size.x, size.y);
    const Program& program = batch.texture ? textured : plain;
    glUseProgram(program);
    glUniform2f(program.uniform("screen"), screen.x, screen.y);
    if (batch.texture) resources.bind(*batch.texture);
    resources.drawTriangles(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace brindlemoor::render::gl
