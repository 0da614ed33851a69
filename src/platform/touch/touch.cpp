#include "platform/touch/touch.h"

#include <map>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace brindlemoor::touch {
namespace {

constexpr float keyTurnSpeed = 130;
/// A person faces the view only while the stick is pushed, so a turning key pushes it a hair.
constexpr float keyNudge = 0.001f;

/// What the controls say. Changes to a button count from the next reading of the pointers, so that every component
/// sees them in the same frame.
struct Readings : scene::Service {
  struct ButtonState {
    int holders = 0;
    bool held = false;
    bool wasHeld = false;
  };

  void onPhase(scene::Phase phase) override {
    if (phase == scene::Phase::Input) look = {};
    if (phase != scene::Phase::Bodies) return;
    for (auto& [name, button] : buttons) button.wasHeld = std::exchange(button.held, button.holders > 0);
  }

  ButtonState button(std::string_view name) const {
    const auto found = buttons.find(name);
    return found == buttons.end() ? ButtonState{} : found->second;
  }

  Vec2 stick;
  Vec2 look;           ///< Degrees in this frame.
  float turnRate = 0;  ///< Degrees per second, from the keys.
  std::map<std::string, ButtonState, std::less<>> buttons;
};

Readings& readings() { return scene::service<Readings>(); }

}  // namespace

float axis(std::string_view name) {
  const Readings& now = readings();
  if (name == "Horizontal") return now.stick.x;
  if (name == "Vertical") return now.stick.y;
  if (name == "Mouse X") return (now.look.x + now.turnRate * time::delta()) / degreesPerLookUnit;
  if (name == "Mouse Y") return now.look.y / degreesPerLookUnit;
  return 0;
}

bool held(std::string_view button) { return readings().button(button).held; }

bool pressed(std::string_view button) { return held(button) && !readings().button(button).wasHeld; }

bool released(std::string_view button) { return !held(button) && readings().button(button).wasHeld; }

void Stick::onPush(Vec2 push, Source source) {
  const Vec2 keys = glm::sign(push);
  readings().stick = source == Source::Keys ? Vec2(keys.x * keyNudge, keys.y) : push;
  readings().turnRate = source == Source::Keys ? keys.x * keyTurnSpeed : push.x * swing;
}

void Stick::onRelease() { onPush({}, Source::Finger); }

void LookArea::onCreate() {
  object().getOrAdd<ui::PointerArea>().onDrag.add(*this, [this](const ui::Touch& touch) {
    if (isLive()) readings().look += touch.delta / ui::pixelsPerUnit() * degreesPerCanvasUnit;
  });
}

void Button::onCreate() {
  const Ref<ui::Control> control = get<ui::Control>();
  ui::PointerArea& area = object().getOrAdd<ui::PointerArea>();
  if (control) area.keys = control->keys;
  if (!control && name == "Jump") area.keys = {input::Key::Space};
  if (!control && name == "Sprint") area.keys = {input::Key::LeftShift};
  area.onDown.add(*this, [this](const ui::Touch&) { setFingers(isLive() ? fingers + 1 : 0); });
  area.onUp.add(*this, [this](const ui::Touch&) { setFingers(std::max(fingers - 1, 0)); });
}

void Button::onDisable() { setFingers(0); }

void Button::setFingers(int count) {
  readings().buttons[name].holders += count - fingers;
  fingers = count;
}

}  // namespace brindlemoor::touch
