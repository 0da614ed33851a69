/*
 * Walks a canvas's objects depth first, each before its children, which gives the order from back
 * to front. Everything inherited travels down in a `Shown` passed by value, so a change reaches
 * the objects below but not the siblings. Drawing and clicks share this path and differ only in
 * how a held control is treated.
 */
#include "platform/ui/walk.h"

#include "platform/ui/scroll_view.h"

namespace brindlemoor::ui {
namespace {

Space localSpace(const scene::Object& object) {
  // Only the x and y parts of the turned axes are kept, so a turn of 60 degrees about y halves the
  // width.
  const glm::mat3 axes = glm::mat3_cast(object.localRotation());
  return {Vec2(axes[0]) * object.localScale().x, Vec2(axes[1]) * object.localScale().y, object.localPosition()};
}

void applyControl(const Control& control, Purpose purpose, Shown& shown) {
  // Overwrites what came from above, so the nearest control wins.
  shown.receiver = shown.object;
  const auto* button = scene::componentCast<Button>(&control);
  if (button && button->greysOut && !button->interactable()) shown.look.grey = true;
  if (purpose == Purpose::Drawing && control.isHeld()) {
    const Vec2 middle = control.rect().box().center();
    // Scales about the middle, which stays put: at 0.9, a middle of 50 goes to 45 + 5.
    shown.look.space = shown.look.space * Space::scaled(control.pressedScale, middle * (1 - control.pressedScale));
  }
}

void clipTo(const Box& box, Painter::State& look) {
  // Sorted again below, since a negative scale swaps the corners. Taking the overlap means that
  // nested windows can only narrow the clip.
  const Vec2 first = look.space(box.min), second = look.space(box.max);
  look.clip = {glm::max(glm::min(first, second), look.clip.min), glm::min(glm::max(first, second), look.clip.max)};
}

struct Walk {
  void enter(Shown shown) const {
    const ScrollView* window = nullptr;
    // By index, since asking a control for its `rect` may add a component.
    for (std::size_t i = 0; i < shown.object->components().size(); ++i) {
      const scene::Component* component = shown.object->components()[i].get();
      if (const auto* canvas = scene::componentCast<Canvas>(component)) {
        // Leaves out the object and everything below it. The root may be of any kind, but must be
        // enabled.
        if (!canvas->enabled() || (canvas != &root && canvas->kind() != Canvas::Kind::Nested)) return;
      } else if (const auto* control = scene::componentCast<Control>(component)) {
        if (control->isLive()) applyControl(*control, purpose, shown);
        if (!window) window = scene::componentCast<ScrollView>(component);
      } else if (const auto* group = scene::componentCast<CanvasGroup>(component); group && group->enabled()) {
        shown.look.alpha *= math::clamp01(group->alpha);
        // Once off, these stay off for everything below.
        shown.interactable &= group->interactable;
        shown.takesClicks &= group->blocksClicks;
      }
    }
    // Before clipping, so a scroll view's window cuts its children but not the view itself.
    visit(shown);

    if (window) clipTo(window->rect().box(), shown.look);
    for (scene::Object* child : shown.object->children()) {
      if (!child->activeSelf()) continue;
      Shown inner = shown;
      inner.object = child;
      inner.look.space = shown.look.space * localSpace(*child);
      enter(inner);
    }
  }

  const Canvas& root;
  Purpose purpose;
  const std::function<void(const Shown&)>& visit;
};

}  // namespace

void walk(const Canvas& canvas, const Painter::State& look, Purpose purpose,
          const std::function<void(const Shown&)>& visit) {
  Walk{canvas, purpose, visit}.enter({&canvas.object(), look});
}

Painter::State screenLook(const Canvas& canvas) {
  const Mat4& matrix = canvas.object().matrix();
  return {{matrix[0], matrix[1], matrix[3]}, pixelsPerUnit()};
}

}  // namespace brindlemoor::ui
