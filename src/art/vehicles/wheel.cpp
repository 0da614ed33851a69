/*
 * Draws a wheel around the y axis, in a frame that rolls it over onto the x axis.
 */
#include "art/vehicles/wheel.h"

namespace brindlemoor::art {

void drawWheel(MeshBuilder& mesh, float radius, float width, Color spokes, Color tyre, int sides) {
  const auto lying = mesh.at({}, {0, 0, 90});
  const float half = width / 2, inner = radius * 0.82f;
  mesh.lathe({}, {{radius, -half}, {radius, half}}, tyre, sides);
  mesh.lathe({}, {{radius, half}, {inner, half}, {inner, -half}, {radius, -half}}, spokes, sides);
  mesh.cylinder({0, -width, 0}, radius * 0.17f, 2 * width, tyre, 6);
  // Four beams through the hub make eight spokes. They end at 0.86 of the radius, hidden in the
  // rim that begins at 0.82.
  for (float angle = 0; angle < 180; angle += 45) {
    const Vec3 end = math::heading(angle) * radius * 0.86f;
    mesh.beam(-end, end, {radius * 0.1f, half}, spokes);
  }
}

}  // namespace brindlemoor::art
