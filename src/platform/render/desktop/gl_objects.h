#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/device/desktop/display_loss.h"
#include "platform/render/desktop/display.h"
#include "platform/render/mesh.h"

namespace brindlemoor::render::gl {

/// Owns the name of one OpenGL object.
class Name {
 public:
  using Create = void (*)(GLsizei, GLuint*);
  using Destroy = void (*)(GLsizei, const GLuint*);

  Name() = default;
  Name(Create create, Destroy destroy) : destroy(destroy) { create(1, &id); }
  Name(Name&& other) noexcept { *this = std::move(other); }
  Name& operator=(Name&& other) noexcept {
    std::swap(id, other.id);
    std::swap(destroy, other.destroy);
    return *this;
  }
  // A context whose display has gone is in no state to free anything, and the game is ending anyway.
  ~Name() {
    if (id && !device::displayLoss()) destroy(1, &id);
  }

  operator GLuint() const { return id; }

 private:
  GLuint id = 0;
  Destroy destroy = nullptr;
};

inline Name newBuffer() { return {glGenBuffers, glDeleteBuffers}; }
inline Name newVertexArray() { return {glGenVertexArrays, glDeleteVertexArrays}; }
/// Bound to the active unit, with linear filtering and clamped edges.
Name newTexture();

/// The places of the vertex attributes in every shader.
enum Attribute : GLuint { Position, Normal, Uv, Tint, Bones, Weights, InstanceRows, InstanceTint = InstanceRows + 3 };
/// Switches an attribute on and points it into the bound buffer. Bytes read as 0..1 when `normalized`.
void point(GLuint attribute, int size, GLenum type, std::size_t stride, std::size_t offset, bool normalized = false);

/// Fills a buffer afresh for this frame, and leaves it bound.
template <class T>
void stream(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// A linked pair of shaders. Throws with the compiler's message when they are at fault.
class Program {
 public:
  /// `prelude` goes before both sources.
  Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource);
  Program(const Program&) = delete;
  ~Program() {
    if (!device::displayLoss()) glDeleteProgram(id);
  }

  operator GLuint() const { return id; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id, name); }

 private:
  GLuint id;
};

/// Something to draw into.
struct Target {
  /// With samples the colour is a renderbuffer; without, a texture.
  static Target withColor(glm::ivec2 size, bool withDepth, int samples = 0);
  /// Only a depth texture, set up for comparisons.
  static Target forShadows(int texels);

  glm::ivec2 size{};
  Name framebuffer, color, depth;
};

/// The context's copies of meshes and textures. Each is freed with its owner or with this, whichever goes first.
class Resources {
 public:
  explicit Resources(bool software) : software(software) {}

  /// Binds its vertex array.
  void bind(const Mesh& mesh);
  /// Binds it to the active unit.
  void bind(const Texture& texture);
  /// Frees the copies whose owners have gone.
  void sweep();
  /// Draws from the bound vertex array, and counts it.
  void drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

  const bool software;  ///< The processor does the drawing.
  DrawStats stats;

 private:
  struct Copy {
    Name object, vertices, indices;
  };
  Copy& copyOf(GpuCopy& owner);

  std::map<std::weak_ptr<void>, Copy, std::owner_less<>> copies;
  std::size_t unflushedIndices = 0;
};

}  // namespace brindlemoor::render::gl
