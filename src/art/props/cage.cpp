/*
 * Draws a barred cage with a gate and a padlock as three cached meshes. frame and padlock are
 * placed in the cage's own space, with the middle of its floor at the origin, while gate starts at
 * x 0 so that turning its object swings it about the hinge.
 */
#include "art/props/cage.h"

#include "art/mesh_cache.h"

namespace brindlemoor::art::cage {
namespace {

constexpr float halfWidth = size.x / 2, halfDepth = size.z / 2;

/// Iron bars between two wooden rails.
void grille(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Color wood) {
  // The posts take the two ends, so there is one bar fewer than gaps. A gate 2.8 wide gives 5.6,
  // rounded to 6 gaps, and so 5 bars.
  const int gaps = int(std::round(glm::distance(from, to) / 0.5f));
  for (int bar = 1; bar < gaps; ++bar) {
    mesh.cylinder(math::lerp(from, to, float(bar) / float(gaps)), 0.025f, height, palette::iron, 5);
  }
  for (const float level : {0.12f, height}) mesh.beam(from + math::up * level, to + math::up * level, 0.16f, wood);
}

void frame(MeshBuilder& mesh) {
  mesh.grain = 0.05f;
  mesh.mirrored([&mesh] {
    const Vec3 back{halfWidth, 0, -halfDepth}, front{halfWidth, 0, halfDepth},
        jamb{gateSize.x / 2 + 0.1f, 0, halfDepth};
    for (const Vec3& post : {back, front, jamb}) {
      mesh.block(post - math::up * 0.5f, {0.17f, size.y + 0.7f, 0.17f}, palette::darkWood);
    }
    grille(mesh, back, front, size.y, palette::wood);
    // Only from the corner to the jamb, which leaves the gateway open.
    grille(mesh, front, jamb, size.y, palette::wood);
  });
  grille(mesh, {-halfWidth, 0, -halfDepth}, {halfWidth, 0, -halfDepth}, size.y, palette::wood);
  for (int rafter = 0; rafter <= 4; ++rafter) {
    const float z = halfDepth * (float(rafter) / 2 - 1);
    mesh.beam({-halfWidth, size.y + 0.1f, z}, {halfWidth, size.y + 0.1f, z}, {0.2f, 0.1f}, palette::wood);
  }
  mesh.blob({-1.5f, 0, -1.3f}, {0.8f, 0.25f, 0.7f}, palette::hay, 0.2f, 1);
}

void gate(MeshBuilder& mesh) {
  mesh.grain = 0.05f;
  grille(mesh, {}, {gateSize.x, 0, 0}, gateSize.y, palette::lightWood);
  for (const float x : {0.08f, gateSize.x - 0.08f})
    mesh.block({x, 0.1f, 0}, {0.1f, gateSize.y, 0.12f}, palette::lightWood);
}

void padlock(MeshBuilder& mesh) {
  // The gate's free edge is at x 1.4, so the lock hangs just short of it, in front of the bars.
  const auto hanging = mesh.at({gateSize.x / 2 - 0.1f, 1.15f, halfDepth + 0.22f});
  mesh.bevelledBox({}, {0.56f, 0.48f, 0.2f}, 0.05f, palette::gold);
  mesh.panel({0, -0.02f, 0.105f}, {0.08f, 0.2f}, palette::ink);
  // Six steps of 30 degrees make half an ellipse, whose feet end inside the body.
  const auto onShackle = [](int step) {
    const float angle = math::radians(float(step) * 30);
    return Vec3(0.18f * std::cos(angle), 0.22f + 0.28f * std::sin(angle), 0);
  };
  for (int step = 0; step < 6; ++step) mesh.rod(onShackle(step), onShackle(step + 1), 0.045f, 0.045f, palette::steel);
}

}  // namespace

void addFrame(scene::Object& object) { addMesh(object, "cage", frame); }

void addGate(scene::Object& object) { addMesh(object, "cage gate", gate); }

void addLock(scene::Object& object) { addMesh(object, "cage lock", padlock); }

}  // namespace brindlemoor::art::cage
