/*
 * Draws the railway's share of one chunk: lengths of track between the two tunnel mouths, a portal
 * at each mouth, and the platform. `drawRailway` picks the pieces that the chunk holds and sets a
 * frame for each, and the other functions then draw about the origin of that frame. A length of
 * track goes by its second joint alone, so no two chunks draw the same one, though it may reach
 * over a chunk's border.
 */
#include "art/valley/scenery.h"

namespace brindlemoor::art {
namespace {

constexpr float gauge = 1.5f, lengthOfRail = 8;

/// One length of track, from the origin along z.
void drawTrack(MeshBuilder& mesh, float length, Lod lod) {
  // The order of the two points turns the face: left to right looks up, upwards looks to -x and
  // downwards to +x. That is why the two sides of a rail run in opposite orders.
  const auto strip = [&](Vec2 from, Vec2 to, Color color) {
    mesh.quad(Vec3(from, 0), Vec3(from, length), Vec3(to, length), Vec3(to, 0), color);
  };
  // The frame is already lifted to `railwayBed`, so that height comes off again: the rails end 0.4
  // above it.
  const float top = railTop - railwayBed;
  strip({-1.5f, 0.18f}, {1.5f, 0.18f}, palette::stone.shaded(0.92f));
  mesh.mirrored([&] {
    strip({1.5f, 0.18f}, {2.2f, -0.05f}, palette::stone.shaded(0.92f));
    strip({gauge / 2 - 0.07f, top}, {gauge / 2 + 0.07f, top}, lod == Lod::Near ? palette::steel : palette::iron);
    if (lod == Lod::Far) return;
    strip({gauge / 2 - 0.07f, 0.2f}, {gauge / 2 - 0.07f, top}, palette::iron);
    strip({gauge / 2 + 0.07f, top}, {gauge / 2 + 0.07f, 0.2f}, palette::iron);
  });
  if (lod == Lod::Far) return;
  // In a length of 8 the sleepers start at 0.3, 1.3 and on to 7.3. The next length goes on at 8.3,
  // so the spacing holds across the joint.
  for (float z = 0.3f; z < length; z += 1) {
    mesh.quad({-1.2f, 0.24f, z}, {-1.2f, 0.24f, z + 0.4f}, {1.2f, 0.24f, z + 0.4f}, {1.2f, 0.24f, z},
              palette::darkWood);
  }
}

/// A stone portal that faces +z, with a grassy bank behind it that runs into the hill.
void drawTunnelMouth(MeshBuilder& mesh, Lod lod) {
  mesh.prism({0, 0, -11}, {{-11, -1}, {-5.5f, 6.5f}, {0, 8.6f}, {5.5f, 6.5f}, {11, -1}}, 21, palette::lushGrass);
  mesh.prism({0, 0, -0.3f}, {{-9, -1}, {-9, 2.5f}, {-5.2f, 8.2f}, {5.2f, 8.2f}, {9, 2.5f}, {9, -1}}, 1.2f,
             palette::stone);
  mesh.box({0, 8.3f, -0.2f}, {11.4f, 0.6f, 1.8f}, palette::cream.shaded(0.88f));
  std::vector<Vec3> arch{{2.9f, 0, 0.36f}};
  for (float angle = 0; angle <= 180; angle += 22.5f) {
    arch.emplace_back(2.9f * std::cos(math::radians(angle)), 3.4f + 2.9f * std::sin(math::radians(angle)), 0.36f);
  }
  arch.emplace_back(-2.9f, 0, 0.36f);
  mesh.polygon(arch, palette::ink.shaded(0.5f));
  if (lod == Lod::Far) return;
  for (std::size_t i = 1; i < arch.size(); ++i) {
    const Vec3 along = arch[i] - arch[i - 1];
    // The arch runs anticlockwise from the right foot, so in this frame x follows the edge and +y
    // points into the opening. The stone's offset of -0.3 therefore moves it outwards.
    const auto voussoir = mesh.at((arch[i] + arch[i - 1]) / 2.0f, {0, 0, math::degrees(std::atan2(along.y, along.x))});
    mesh.box({0, -0.3f, 0}, {glm::length(along) + 0.1f, 0.7f, 0.5f}, palette::cream.shaded(i % 2 ? 0.9f : 0.8f));
  }
}

void drawPlatform(MeshBuilder& mesh, const Deck& deck, Lod lod) {
  const float length = deck.profile.back().x - deck.profile.front().x, top = deck.profile.front().y;
  const int slabs = lod == Lod::Near ? 16 : 1;
  mesh.grain = 0.035f;
  for (int i = 0; i < slabs; ++i) {
    const float slab = length / float(slabs);
    mesh.block({0, 0, deck.profile.front().x + slab * (float(i) + 0.5f)}, {deck.width, top, slab},
               groundColor(Ground::Cobbles));
  }
  mesh.grain = 0;
  mesh.block({deck.width / 2 - 0.5f, top, 0}, {0.5f, 0.02f, length}, palette::yellow);
}

}  // namespace

void drawRailway(MeshBuilder& mesh, const Landscape& land, Chunk chunk, Lod lod) {
  const Vec2 from = land.plan.railwayFrom, to = land.plan.railwayTo;
  const Quat along = math::lookRotation(lifted(to - from));
  const Outline joints = divided({from, to}, lengthOfRail);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    if (!chunk.holds(joints[i])) continue;
    const auto laid = mesh.at(Pose{lifted(joints[i - 1], railwayBed), along});
    drawTrack(mesh, glm::distance(joints[i - 1], joints[i]), lod);
  }
  // A portal faces +z, so each is turned towards the other mouth, which leaves its bank running
  // into the hill.
  for (const auto& [mouth, other] : {std::pair{from, to}, {to, from}}) {
    if (!chunk.holds(mouth)) continue;
    const auto facing = mesh.at(Pose{lifted(mouth, railwayBed), math::lookRotation(lifted(other - mouth))});
    drawTunnelMouth(mesh, lod);
  }
  if (chunk.holds(land.plan.platform)) {
    const auto beside = mesh.at(land.platform.pose);
    drawPlatform(mesh, land.platform, lod);
  }
}

}  // namespace brindlemoor::art
