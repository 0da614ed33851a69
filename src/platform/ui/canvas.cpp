/*
 * Makes objects into canvases and keeps screen canvases as large as the window. Both factories and
 * `onCreate` go through `become`, which sets the role and registers the canvas with `Canvases`.
 * For a screen canvas it ends in `fitScreen`, which sets size, scale and pose together.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/ui/canvases.h"

namespace brindlemoor::ui {

// A screen of 2560 by 1080 gives scales of 1.33 and 1, so the result is 1. The lower bound of one
// pixel keeps it above zero, since `fitScreen` divides by it.
float pixelsPerUnit() {
  const Vec2 scales = glm::max(render::screenSize(), 1.0f) / referenceSize;
  return std::min(scales.x, scales.y);
}

Canvas& Canvas::onScreen(scene::Object& object, int sortOrder) {
  Canvas& canvas = object.getOrAdd<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.become(Kind::Screen);
  return canvas;
}

Canvas& Canvas::inWorld(scene::Object& object, Vec2 size, float metresPerUnit) {
  const Pose pose{object.localPosition(), object.localRotation()};
  Canvas& canvas = object.getOrAdd<Canvas>();
  canvas.become(Kind::World);
  canvas.rect().setSize(size);
  object.setLocalPose(pose);  // A new canvas that was already live has taken itself for a screen canvas.
  object.setLocalScale(Vec3(metresPerUnit));
  return canvas;
}

void Canvas::fitScreen() {
  const Vec2 size = render::screenSize() / pixelsPerUnit();
  if (rect().size() != size) rect().setSize(size);
  const Vec3 inherited = object().parent() ? object().parent()->worldScale() : Vec3(1);
  // Dividing by the parent's scale cancels it, and the bound prevents a division by zero.
  object().setLocalScale(pixelsPerUnit() / glm::max(inherited, 1e-6f));
  object().setPose({Vec3(render::screenSize() / 2.0f, 0), {}});
}

void Canvas::onCreate() {
  const bool hasCanvasAbove = object().parent() && object().parent()->getInParents<Canvas>();
  if (role == Kind::Nested && !hasCanvasAbove) become(Kind::Screen);
}

void Canvas::become(Kind kind) {
  role = kind;
  scene::service<Canvases>().add(*this);
  if (kind == Kind::Screen) fitScreen();
}

}  // namespace brindlemoor::ui
