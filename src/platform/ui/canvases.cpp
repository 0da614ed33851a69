#include "platform/ui/canvases.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/walk.h"

namespace brindlemoor::ui {
namespace {

/// However near it is, a label in the world grows to no more than this many times its size on a screen canvas.
constexpr float largestLabel = 1.4f;
/// A label in the world fades over this last share of its visible distance, and within these metres of the camera.
constexpr float fadingShare = 0.15f, nearestLabel = 1, nearLabel = 2.5f;

void paintCanvas(const Canvas& canvas, const Painter::State& look, Painter& painter) {
  walk(canvas, look, Purpose::Drawing, [&painter](const Shown& shown) {
    if (shown.look.alpha <= 0) return;
    forEachLive<Graphic>(*shown.object, [&](const Graphic& graphic) {
      painter.state = shown.look;
      scene::guarded(&graphic, [&] { graphic.paint(painter, graphic.rect().box()); });
    });
  });
}

}  // namespace

Canvases::Canvases() : fittedTo(render::screenSize()) {
  auto& painters = scene::service<render::Overlays>().painters;
  painters.insert(painters.begin(), [this](render::DrawList& list) { paint(list); });
}

void Canvases::add(Canvas& canvas) {
  std::erase_if(all, [&canvas](const Ref<Canvas>& each) { return !each || each == &canvas; });
  all.emplace_back(canvas);
}

std::vector<Canvas*> Canvases::live(Canvas::Kind kind) const {
  std::vector<Canvas*> found;
  for (const Ref<Canvas>& canvas : all) {
    if (canvas && canvas->isLive() && canvas->kind() == kind) found.push_back(canvas.get());
  }
  return found;
}

std::vector<Canvas*> Canvases::onScreen() {
  followScreen();
  std::vector<Canvas*> canvases = live(Canvas::Kind::Screen);
  for (Canvas* canvas : canvases) {
    // One that hangs under another object has been carried along with it.
    if (canvas->object().parent()) canvas->fitScreen();
  }
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

void Canvases::onPhase(scene::Phase phase) {
  if (phase == scene::Phase::Input) followScreen();
}

void Canvases::followScreen() {
  if (std::exchange(fittedTo, render::screenSize()) == render::screenSize()) return;
  for (const Ref<Canvas>& canvas : all) {
    if (canvas && canvas->kind() == Canvas::Kind::Screen) canvas->fitScreen();
  }
}

void Canvases::paint(render::DrawList& list) {
  if (scene::hasUnstartedScene()) return;
  Painter painter(list);
  paintWorld(painter);
  for (const Canvas* canvas : onScreen()) paintCanvas(*canvas, screenLook(*canvas), painter);
}

void Canvases::paintWorld(Painter& painter) const {
  const Ref<render::Camera> camera = render::Camera::main();
  if (!camera) return;
  const auto onScreenAt = [&camera](const Canvas* canvas) {
    return camera->worldToScreen(canvas->object().position());
  };
  std::vector<Canvas*> labels = live(Canvas::Kind::World);
  std::ranges::stable_sort(labels, std::greater(), [&](const Canvas* label) { return onScreenAt(label).z; });

  for (const Canvas* label : labels) {
    const Vec3 point = onScreenAt(label);
    const float alpha = math::inverseLerp(nearestLabel, nearLabel, point.z) *
                        math::inverseLerp(label->visibleDistance, label->visibleDistance * (1 - fadingShare), point.z);
    if (alpha <= 0) continue;
    const float metresHigh = 2 * point.z * std::tan(math::radians(camera->fieldOfView) / 2);
    const float scale =
        std::min(label->object().worldScale().y * render::screenSize().y / metresHigh, largestLabel * pixelsPerUnit());
    if (scale <= 0) continue;
    // Glyphs are made in a few sizes only, or a label on the move would fill the atlas.
    // One that brushes past the camera is stretched.
    constexpr float sharpestDistance = 4;
    const float sharpScale = scale * std::min(point.z / sharpestDistance, 1.0f);
    const float density = std::exp2(std::ceil(std::log2(sharpScale) * 2) / 2);
    paintCanvas(*label, {Space::scaled(scale, point), density, alpha}, painter);
  }
}

}  // namespace brindlemoor::ui
