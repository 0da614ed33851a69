/*
 * Draws a frame by letting the overlay painters fill a list, rendering the main camera's view into
 * an offscreen picture, copying that to the framebuffer asked for and laying the overlays on top.
 * The window and a capture take the same path and differ in the framebuffer alone. The scene pass
 * and the overlay pass share one set of GPU copies and one count of drawings.
 */
#include "platform/render/desktop/display.h"

#include "platform/device/desktop/display_loss.h"
#include "platform/render/camera.h"
#include "platform/render/desktop/overlay_pass.h"
#include "platform/render/desktop/scene_pass.h"
#include "platform/render/desktop/shaders.h"
#include "platform/scene/scene.h"

namespace brindlemoor::render {
namespace {

constexpr int samplesPerPixel = 4;
constexpr Color backdrop = Color::hex(0x1d2a22);

bool drawsInSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) throw std::runtime_error("there is no OpenGL ES context to draw with");
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"}, [name](const char* word) {
    return std::string_view(name).find(word) != std::string::npos;
  });
}

// A definite wish is kept on either kind of renderer; only Automatic looks at `software`.
Edges chosen(Edges wish, bool software) {
  return wish != Edges::Automatic ? wish : software ? Edges::Filtered : Edges::Multisampled;
}

}  // namespace

class Display::Pipeline {
 public:
  explicit Pipeline(Options options)
      : resources(drawsInSoftware()),
        edges(chosen(options.edges, resources.software)),
        scenePass(resources, edges == Edges::Multisampled),
        overlayPass(resources),
        copy(edges == Edges::Filtered ? "#define FILTERED\n" : "", shaders::copyVertex, shaders::copyFragment) {
    glDisable(GL_DITHER);
  }

  void drawInto(GLuint framebuffer) {
    const glm::ivec2 size = screenSize();
    resources.stats = {};
    overlay.clear();
    for (const auto& paint : scene::service<Overlays>().painters) paint(overlay);

    // The painters have to run first, since this reads what they left in `overlay.hidesScene`.
    const Ref<Camera> camera = overlay.hidesScene || scene::hasUnstartedScene() ? nullptr : Camera::main();
    if (camera) drawScene(*camera, size);
    // Only the window's own surface needs the display. The graphics driver may not survive finding it gone, so that is
    // looked for at the last moment.
    if (framebuffer == 0 && !device::displayIsThere()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    camera ? copyScene() : clear();
    overlayPass.draw(overlay, size);
    // Comes after the last drawing, when no copy is needed any more for this frame.
    resources.sweep();
  }

  void forgetScene() { scenePass.forgetScene(); }

  // Declared ahead of the passes because they are built from it and keep a reference, so it must
  // also be destroyed after them.
  gl::Resources resources;

 private:
  void drawScene(const Camera& camera, glm::ivec2 size) {
    const bool multisampled = edges == Edges::Multisampled;
    // The size starts at zero, so the first drawing allocates too. Multisampled drawing puts its
    // depth into `samples`, and `picture` merely receives the resolved colour.
    if (picture.size != size) {
      picture = gl::Target::withColor(size, !multisampled);
      if (multisampled) samples = gl::Target::withColor(size, true, samplesPerPixel);
    }
    scenePass.draw(camera, multisampled ? samples : picture);
    if (!multisampled) return;
    // The scene pass left `samples` bound for reading and drawing. Only the drawing side moves
    // here, so the blit resolves from `samples` into `picture`, which needs both rectangles to be
    // equal.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  void copyScene() {
    glUseProgram(copy);
    glUniform2i(copy.uniform("lastPixel"), picture.size.x - 1, picture.size.y - 1);
    glBindTexture(GL_TEXTURE_2D, picture.color);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Counted by hand, since this drawing does not go through `Resources::drawTriangles`.
    ++resources.stats.triangles;
    ++resources.stats.drawCalls;
  }

  static void clear() {
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  const Edges edges;
  gl::ScenePass scenePass;
  gl::OverlayPass overlayPass;
  gl::Program copy;
  gl::Target picture, samples;
  DrawList overlay;
};

Display::Display(Options options) : pipeline(std::make_unique<Pipeline>(options)) {}

Display::~Display() = default;

void Display::draw() { pipeline->drawInto(0); }

Bitmap Display::capture() {
  // Needs no depth of its own: the scene arrives as a finished picture and the overlays are drawn
  // without a depth test.
  const gl::Target target = gl::Target::withColor(screenSize(), false);
  pipeline->drawInto(target.framebuffer);
  Bitmap bitmap(target.size.x, target.size.y);
  // Reads from the framebuffer that drawInto left bound.
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void Display::finish() { glFinish(); }

DrawStats Display::stats() const { return pipeline->resources.stats; }

void Display::onSceneChange() { pipeline->forgetScene(); }

void Display::onPhase(scene::Phase phase) {
  if (phase == scene::Phase::Draw && drawsEveryFrame) draw();
}

}  // namespace brindlemoor::render
