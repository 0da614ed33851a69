#pragma once

#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/painter.h"

namespace brindlemoor::ui {

/// An object that a canvas shows, with all that it inherits from the objects above it.
struct Shown {
  scene::Object* object = nullptr;
  Painter::State look;
  bool interactable = true;
  bool takesClicks = true;
  scene::Object* receiver = nullptr;  ///< The nearest object with a control: this one, or one above it.
};

/// A held control is drawn smaller, but is still hit in all of its rectangle.
enum class Purpose { Drawing, Clicks };

/// Visits what a canvas shows, from the back to the front. `visit` must leave the hierarchy as it is.
void walk(const Canvas& canvas, const Painter::State& look, Purpose purpose,
          const std::function<void(const Shown&)>& visit);

/// How a screen canvas lies on the screen.
Painter::State screenLook(const Canvas& canvas);

/// Calls `use` with each component of that type that is on.
template <class T, class Use>
void forEachLive(const scene::Object& object, Use&& use) {
  // By index, since an element adds its `Rect` when it first needs one.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    scene::Component* component = object.components()[i].get();
    if (auto* found = component->isLive() ? scene::componentCast<T>(component) : nullptr) use(*found);
  }
}

}  // namespace brindlemoor::ui
