/*
 * Describes the windmill as a fixed tower with one solid post, and hangs the turning sails on it
 * as a child object. The sails are a separate mesh because they move while the tower does not.
 * Their angle comes straight from the clock, so frames in which they are not drawn need no
 * catching up.
 */
#include "art/mesh_cache.h"
#include "art/valley/carpentry.h"
#include "art/valley/structures.h"
#include "platform/scene/time.h"

namespace brindlemoor::art {
namespace {

constexpr float towerHeight = 11.5f, footRadius = 3.9f, topRadius = 2.6f;
// The sails reach down to about 12.4 - 8.8 = 3.6 m. The tower's radius there is about 3.5 and the
// gallery's is 3.6, so sails turning at z = 4 clear both.
constexpr Vec3 hub{0, towerHeight + 0.9f, 4};
constexpr double degreesPerSecond = 22;

void drawTower(MeshBuilder& mesh, Lod lod) {
  mesh.lathe({}, {{footRadius + 0.3f, -1}, {footRadius + 0.1f, 0.8f}, {footRadius - 0.3f, 0.9f}}, palette::stone);
  mesh.lathe({}, {{footRadius, 0}, {topRadius, towerHeight}}, palette::cream);
  mesh.lathe({0, towerHeight, 0}, {{0, -0.1f}, {3.2f, -0.1f}, {2.6f, 1.7f}, {1.3f, 3}, {0, 3.6f}}, palette::tile);
  mesh.rod(hub - math::forward * 2.0f, hub, 0.4f, 0.3f, palette::darkWood, 5);
  // The slope of the tapering wall, about 6 degrees, so that windows and door lie flat against it.
  const float lean = math::degrees(std::atan((footRadius - topRadius) * 0.924f / towerHeight));
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * float(side);
    const auto wall = mesh.at(math::heading(yaw) * footRadius * 0.924f, {-lean, yaw, 0});
    // Even sides get a high window and odd sides a low one, which leaves room for the door under
    // the window of side 0.
    drawWindow(mesh, {0, side % 2 ? 3.2f : 8.6f}, {0.8f, 1.1f}, lod,
               side % 2 ? std::optional(palette::blue) : std::nullopt);
    const auto porch = mesh.at({0, 0, 0.2f});
    if (side == 0) drawDoor(mesh, 0, palette::blue, lod);
  }
  // The ring's inner edge at 3.2 lies inside the tower, whose radius is about 3.27 at this height,
  // so no gap shows.
  mesh.lathe({0, 5.6f, 0}, {{3.2f, -0.5f}, {3.6f, 0}, {3.6f, 0.25f}, {3.1f, 0.3f}}, palette::darkWood);
}

void drawSails(MeshBuilder& mesh) {
  constexpr float reach = 8.6f, root = 1.7f, width = 2;
  mesh.rod({0, 0, -0.2f}, {0, 0, 0.5f}, 0.6f, 0.35f, palette::barnRed, 6);
  for (int sail = 0; sail < 4; ++sail) {
    const auto turned = mesh.at({}, {0, 0, 90.0f * float(sail)});
    mesh.block({0, 0, 0.1f}, {0.26f, reach + 0.2f, 0.24f}, palette::darkWood);
    mesh.sheet({{0, root, 0}, {0, reach, 0}, {width, reach, 0}, {width, root, 0}}, palette::white);
    drawStrip(mesh, {width, root}, {width, reach}, 0.13f, palette::wood);
    for (float bar = 0; bar <= 5; ++bar) {
      const float height = math::lerp(root, reach, bar / 5);
      drawStrip(mesh, {0, height}, {width, height}, 0.11f, palette::wood);
    }
  }
}

/// Turns only for frames that are drawn.
class Sails : public render::MeshRenderer {
  void collect(render::Frame& frame) override {
    if (!mesh) mesh = cachedMesh("windmill sails", drawSails);
    // The product is a double and is reduced below 360 before the cast, so the motion stays smooth
    // after long running. At 20 s the angle is 440 + 30 - 360 = 110. It is set before the base
    // class collects the frame.
    object().setLocalEuler({0, 0, float(std::fmod(time::now() * degreesPerSecond + 30, 360))});
    MeshRenderer::collect(frame);
  }
};

void addSails(scene::Object& site) { site.addChild("Sails", hub).add<Sails>(); }

}  // namespace

StructureKind windmillKind() {
  return {"windmill", drawTower, {solidPost({}, footRadius + 0.1f, 10)}, true, palette::cream, addSails};
}

}  // namespace brindlemoor::art
