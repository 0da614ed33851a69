/*
 * Wraps a plain callable in a small component, which owns it from then on and calls it from one
 * engine hook.
 */
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

struct EveryFrame : scene::Component {
  // Inside the parentheses `call` is the parameter, which hides the member.
  explicit EveryFrame(std::function<void()> call) : call(std::move(call)) {}
  // An empty function throws `std::bad_function_call` here, not when it is added.
  void onLateFrame() override { call(); }

  std::function<void()> call;
};

struct WhenShown : scene::Component {
  explicit WhenShown(std::function<void()> call) : call(std::move(call)) {}
  void onEnable() override { call(); }

  std::function<void()> call;
};

}  // namespace

void everyFrame(scene::Object& object, std::function<void()> call) { object.add<EveryFrame>(std::move(call)); }

void whenShown(scene::Object& object, std::function<void()> call) { object.add<WhenShown>(std::move(call)); }

scene::Object& addHiddenChild(scene::Object& parent, std::string name) {
  scene::Object& child = parent.addChild(std::move(name));
  child.setActive(false);
  return child;
}

}  // namespace brindlemoor::scenes
