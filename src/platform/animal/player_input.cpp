#include "platform/animal/player_input.h"

#include "platform/render/camera.h"
#include "platform/touch/touch.h"
#include "platform/ui/control.h"

namespace brindlemoor::animal {
namespace {

constexpr float deadZone = 0.12f;

bool anyHeld(const std::vector<Ref<ui::Control>>& buttons) {
  return std::ranges::any_of(buttons,
                             [](const auto& button) { return button && button->isLive() && button->isHeld(); });
}

}  // namespace

void PlayerInput::onFrame() {
  const Ref<Animal> animal = get<Animal>();
  if (!animal) return;

  const Vec2 push = joystick && joystick->isLive() && joystick->Pressed ? joystick->axisValue : Vec2{};
  const bool steering = push != Vec2{};
  if (std::exchange(wasSteering, steering) || steering) steer(*animal, push);

  const bool sprinting = anyHeld(sprintButtons);
  if (std::exchange(wasSprinting, sprinting) != sprinting) animal->setSprint(sprinting);

  const bool jumping = anyHeld(jumpButtons);
  if (!std::exchange(wasJumping, jumping) && jumping) animal->activateState(jumpStateId.ID);
}

void PlayerInput::onDisable() {
  const Ref<Animal> animal = get<Animal>();
  heldYaw.reset();
  if (std::exchange(wasSteering, false) && animal) animal->stop();
  if (std::exchange(wasSprinting, false) && animal) animal->setSprint(false);
}

void PlayerInput::steer(Animal& animal, Vec2 push) {
  if (animal.alwaysForward) return animal.move({push.x * steeringGain, 0, 1});
  if (glm::length(push) < deadZone) {
    heldYaw.reset();
    return animal.stop();
  }
  const Ref<render::Camera> camera = render::Camera::main();
  const float viewYaw = camera ? math::yawOf(camera->object().forward()) : 0;
  // A stick held still keeps the heading it gave, though the view swings round by itself, as it does to follow the
  // animal or to look past a tree: the animal would veer with it. Moving the stick or dragging the view takes the
  // view's heading afresh.
  constexpr float stickMoved = 0.05f;
  if (!heldYaw || glm::distance(push, heldPush) > stickMoved || touch::axis("Mouse X") != 0) {
    heldYaw = viewYaw;
    heldPush = push;
  }
  animal.moveTowards(math::angleAxis(*heldYaw, math::up) * Vec3(push.x, 0, push.y));
}

}  // namespace brindlemoor::animal
