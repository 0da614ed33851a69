#include "platform/animal/player_input.h"

#include "platform/render/camera.h"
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
  if (std::exchange(wasSteering, false) && animal) animal->stop();
  if (std::exchange(wasSprinting, false) && animal) animal->setSprint(false);
}

void PlayerInput::steer(Animal& animal, Vec2 push) const {
  if (animal.alwaysForward) return animal.move({push.x * steeringGain, 0, 1});
  if (glm::length(push) < deadZone) return animal.stop();
  const Ref<render::Camera> camera = render::Camera::main();
  const float viewYaw = camera ? math::yawOf(camera->object().forward()) : 0;
  animal.moveTowards(math::angleAxis(viewYaw, math::up) * Vec3(push.x, 0, push.y));
}

}  // namespace brindlemoor::animal
