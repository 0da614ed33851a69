#include "platform/ui/control.h"

#include "platform/ui/pointer_router.h"

namespace brindlemoor::ui {

void Control::onEnable() { scene::service<PointerRouter>().add(*this); }

void Control::onDisable() { scene::service<PointerRouter>().remove(*this); }

void Button::click() {
  // An action that the scene's own adds to the second list waits for the next click.
  const scene::Event<> added = listeners;
  onClick();
  added();
}

void Button::onPress(const Touch& touch) {
  if (touch.isKey()) click();
}

void Button::onRelease(const Touch&, bool clicked) {
  if (clicked && !isHeld()) click();
}

}  // namespace brindlemoor::ui
