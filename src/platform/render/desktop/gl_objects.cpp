/*
 * Wraps OpenGL objects and keeps the GPU's copies of meshes and textures. Binding a mesh or
 * texture looks its copy up by a handle held by the owner, uploads on first use, and later just
 * binds, apart from patches to a texture. Once an owner is gone its handle expires, and sweep()
 * frees the copy. Several helpers leave what they made bound, and their callers build on that
 * binding.
 */
#include "platform/render/desktop/gl_objects.h"

#include <stdexcept>

#include <glm/packing.hpp>

namespace brindlemoor::render::gl {
namespace {

// The indices of 6000 triangles.
constexpr std::size_t indicesPerFlush = 3 * 6000;

// The layout in the vertex buffer. The calls of `point` in `Resources::bind` describe the same
// fields and have to change with it.
struct PackedVertex {
  Vec3 position;
  std::uint32_t normal;
  Vec2 uv;
  Pixel color;
  std::array<std::uint8_t, 4> bones;
  std::uint32_t weights;
};

// Weights of 0.39, 0.37 and 0.24 round to 99, 94 and 61, which make 254, so the 99 becomes 100. A
// vertex without weights ends up wholly on its first bone, as the first of four equal zeros gets
// the full 255.
PackedVertex packed(const Vertex& vertex) {
  // The largest weight takes up the rounding, since a sum other than one would move the vertex.
  glm::ivec4 weights = glm::round(vertex.weights * 255.0f);
  *std::max_element(&weights.x, &weights.x + 4) += 255 - (weights.x + weights.y + weights.z + weights.w);
  // The weights are whole 255ths by now, so packing rounds nothing again and the sum holds.
  return {vertex.position, glm::packSnorm4x8(Vec4(math::normalized(vertex.normal), 0)),
          vertex.uv,       Pixel::from(vertex.color),
          vertex.bones,    glm::packUnorm4x8(Vec4(weights) / 255.0f)};
}

// Checks the framebuffer that is bound, so it has to follow the last attachment.
void requireComplete() {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return;
  throw std::runtime_error("the graphics driver refuses a framebuffer, with status " + std::to_string(status));
}

void attachShader(GLuint program, GLenum kind, const std::string& prelude, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // The version must be the first thing in a shader, which is why the prelude comes second.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", prelude.c_str(), source};
  glShaderSource(shader, 3, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[2048] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // An attached shader is only marked here. It lives until the program lets go of it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

// Zero samples give ordinary storage, so a plain depth buffer can come this way too. The
// attachment goes to the bound framebuffer.
Name attachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

// Leaves the texture bound, which `forShadows` relies on to set its comparison mode.
Name attachTexture(GLenum attachment, GLenum format, glm::ivec2 size) {
  Name texture = newTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

// Leaves the new framebuffer bound, so that the attachments that follow land on it.
Target boundTarget(glm::ivec2 size) {
  Target target{size, Name(glGenFramebuffers, glDeleteFramebuffers)};
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  return target;
}

void setWrapping(GLint wrapping) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

}  // namespace

Name newTexture() {
  Name texture(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter expects mipmaps, and a texture without them would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  setWrapping(GL_CLAMP_TO_EDGE);
  return texture;
}

// Needs the vertex array and the array buffer bound: the array remembers which buffer each
// attribute reads. Bytes that are not normalized reach the shader as 0 to 255, as bone numbers
// need.
void point(GLuint attribute, int size, GLenum type, std::size_t stride, std::size_t offset, bool normalized) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, normalized, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

Program::Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource)
    : id(glCreateProgram()) {
  attachShader(id, GL_VERTEX_SHADER, prelude, vertexSource);
  attachShader(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  GLuint stages[2] = {};
  glGetAttachedShaders(id, 2, nullptr, stages);
  // This frees them, and what the compiler made of them: about a megabyte a pair.
  for (const GLuint stage : stages) glDetachShader(id, stage);
  if (linked) return;
  char message[2048] = "";
  glGetProgramInfoLog(id, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("shaders do not link: ") + message);
}

Target Target::withColor(glm::ivec2 size, bool withDepth, int samples) {
  Target target = boundTarget(size);
  target.color = samples ? attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples)
                         : attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  if (withDepth) target.depth = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  requireComplete();
  return target;
}

Target Target::forShadows(int texels) {
  Target target = boundTarget({texels, texels});
  target.depth = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, target.size);
  // Sampling now answers how a reference depth compares with the stored one, instead of giving the
  // depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  const GLenum none = GL_NONE;
  // There is no colour attachment to write to or read from.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  requireComplete();
  return target;
}

// The handle's content is never used, only its lifetime. The map holds it weakly, so the owner
// alone keeps it alive. An owner without a handle gets a new one, and with it an empty copy that
// the callers fill.
Resources::Copy& Resources::copyOf(GpuCopy& owner) {
  if (!owner.handle) owner.handle = std::make_shared<char>();
  return copies[owner.handle];
}

void Resources::sweep() {
  // Expired keys can still be found and erased because the map orders them by ownership, which
  // does not change when the owner goes.
  std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

void Resources::bind(const Mesh& mesh) {
  Copy& copy = copyOf(mesh.gpu);
  if (copy.object) return glBindVertexArray(copy.object);

  std::vector<PackedVertex> vertices(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, vertices.begin(), packed);
  copy = {newVertexArray(), newBuffer(), newBuffer()};
  glBindVertexArray(copy.object);
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(PackedVertex)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound already. Binding the array later
  // brings the indices back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  mesh.uploaded();
  constexpr std::size_t stride = sizeof(PackedVertex);
  point(Position, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
  point(Normal, 4, GL_BYTE, stride, offsetof(PackedVertex, normal), true);
  point(Uv, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
  point(Tint, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, color), true);
  point(Bones, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, bones));
  point(Weights, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, weights), true);
  // These advance once per instance rather than per vertex. Their pointers are left to
  // `ScenePass::drawBatch`, which knows where a batch's instances begin.
  for (GLuint attribute = InstanceRows; attribute <= InstanceTint; ++attribute) glVertexAttribDivisor(attribute, 1);
}

void Resources::bind(const Texture& texture) {
  Copy& copy = copyOf(texture.gpu);
  const bool isNew = !copy.object;
  if (isNew) copy.object = newTexture();
  glBindTexture(GL_TEXTURE_2D, copy.object);
  // Taken for a new copy too, and then laid over the full upload below.
  const std::vector<Texture::Patch> patches = texture.takePatches();
  if (!isNew && patches.empty()) return;

  if (isNew) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.paint().pixels.data());
    setWrapping(texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  for (const auto& [corner, bitmap] : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
  // The smaller levels are made again after every change, or a distant view would keep showing the
  // old picture.
  if (!texture.mipmaps) return;
  glGenerateMipmap(GL_TEXTURE_2D);
  // Until here the filter ignores mipmaps. In software the nearest level alone is sampled, which
  // halves the texels read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

// `firstIndex` counts indices and becomes an offset in bytes. 36 indices with 10 instances add 120
// triangles but one draw call.
void Resources::drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), GLsizei(instances));
  stats.triangles += int(indexCount / 3 * instances);
  ++stats.drawCalls;
  // A software rasteriser's threads get no pixels to fill until a flush: feed them while this one does the vertices.
  unflushedIndices += indexCount * instances;
  // Small drawings add up until they reach the limit, while one of 18000 indices flushes at once.
  if (!software || unflushedIndices < indicesPerFlush) return;
  unflushedIndices = 0;
  glFlush();
}

}  // namespace brindlemoor::render::gl
