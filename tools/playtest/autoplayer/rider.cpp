/*
 * Steers and jumps by holding buttons, anew each turn.
 */
#include "playtest/autoplayer/rider.h"

namespace brindlemoor::playtest {

bool hasReins(const View& view) { return view.player && view.button("Left") && view.button("Right"); }

void steerTowards(const View& view, Hands& hands, Vec3 aim) {
  constexpr float nearEnough = 4;
  const float error = math::deltaAngle(view.yaw, math::yawOf(aim - view.position));
  // Within 4 degrees neither button is held, so the horse does not swing to and fro.
  if (std::abs(error) > nearEnough) hands.hold(view.button(error < 0 ? "Left" : "Right"));
}

void jumpIfAt(const View& view, Hands& hands, const scene::Object& bar, float halfWidth, float seconds) {
  const Vec3 now = bar.toLocal(view.position);
  const Vec3 soon = bar.toLocal(view.position + math::heading(view.yaw) * view.speed * seconds);
  // Opposite signs of z mean a crossing: from -2 at speed 10, 0.3 seconds lead to 1.
  if (now.z * soon.z < 0 && std::abs(soon.x) < halfWidth && view.position.y < 0.1f) hands.hold(view.button("Jump"));
}

}  // namespace brindlemoor::playtest
