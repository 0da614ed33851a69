/*
 * Models the stable's props from simple solids, with sizes that overlap slightly so that no seams
 * show. Each is drawn in whatever pose the caller has set on the builder; only the lantern and the
 * bunting take positions as well. Standing things rise from y = 0, while hanging things start at
 * the wall and grow towards +z. Round bodies come from profiles of radius and height pairs, listed
 * from the foot upwards.
 */
#include "art/stable_furniture.h"

namespace brindlemoor::art::stable {

using namespace palette;

void drawBale(MeshBuilder& mesh) {
  mesh.bevelledBox({0, 0.26f, 0}, {1.1f, 0.52f, 0.62f}, 0.07f, hay);
  // The bands are 0.015 larger than the bale in height and depth, so they stand out a little all
  // round.
  for (const float x : {-0.28f, 0.28f}) mesh.bevelledBox({x, 0.26f, 0}, {0.035f, 0.535f, 0.635f}, 0.015f, bark);
  for (int wisp = 0; wisp < 14; ++wisp) {
    const Vec3 root{mesh.random.range(-0.5f, 0.5f), 0.5f, mesh.random.range(-0.28f, 0.28f)};
    const Vec3 lean = math::heading(mesh.random.range(0.0f, 360.0f)) * 0.14f;
    mesh.sheet({root, root + lean + Vec3(0, 0.09f, 0), root + Vec3(0.025f, 0, 0.02f)}, yellow);
  }
}

void drawBarrelOfApples(MeshBuilder& mesh) {
  // The last point dips to 0.8 on the axis, below the rim at 0.84, which leaves a hollow for the
  // apples.
  mesh.lathe({}, {{0.3f, 0}, {0.38f, 0.28f}, {0.38f, 0.56f}, {0.32f, 0.84f}, {0, 0.8f}}, wood, 12);
  for (const float height : {0.22f, 0.57f}) mesh.cylinder({0, height, 0}, 0.388f, 0.05f, iron, 12);
  for (int apple = 0; apple < 11; ++apple) {
    // Eight apples form a ring at 45 degree steps, and the last three make a smaller, higher ring
    // at 120 degree steps.
    const bool onTop = apple >= 8;
    const Vec3 place = math::heading(float(apple) * (onTop ? 120 : 45)) * (onTop ? 0.09f : 0.21f);
    // Apples 0, 4 and 8 are green.
    mesh.sphere(place + Vec3(0, onTop ? 0.96f : 0.87f, 0), Vec3(0.085f), apple % 4 ? red : lightLeaf, 7);
  }
}

void drawBucket(MeshBuilder& mesh, Color color) {
  // The profile climbs the outside, goes over the rim and comes back down inside to 0.3.
  mesh.lathe({}, {{0.15f, 0}, {0.2f, 0.33f}, {0.215f, 0.33f}, {0.215f, 0.36f}, {0.18f, 0.36f}, {0.18f, 0.3f}}, color,
             12);
  // Slightly wider than the inner wall, so that the water's edge is hidden within it.
  mesh.disc({0, 0.31f, 0}, 0.19f, water, 12);
}

void drawSack(MeshBuilder& mesh) {
  // Narrows to a neck at 0.68 and flares again above it, as cloth does over a cord.
  mesh.lathe({}, {{0.24f, 0}, {0.32f, 0.16f}, {0.29f, 0.5f}, {0.09f, 0.68f}, {0.16f, 0.8f}, {0, 0.76f}}, sand, 9);
  mesh.cylinder({0, 0.65f, 0}, 0.115f, 0.04f, barnRed);
}

void drawPitchfork(MeshBuilder& mesh) {
  mesh.rod({}, {0, 1.5f, 0}, 0.022f, 0.022f, lightWood).beam({-0.14f, 1.5f, 0}, {0.14f, 1.5f, 0}, 0.03f, steel);
  // The tines point up, taper and bend forwards by 0.04.
  for (const float x : {-0.13f, 0.0f, 0.13f}) mesh.rod({x, 1.5f, 0}, {x, 1.88f, 0.04f}, 0.016f, 0.005f, steel, 4);
}

void drawRosette(MeshBuilder& mesh, Color color) {
  mesh.mirrored([&] { mesh.beam({0.02f, 0, 0.01f}, {0.07f, -0.26f, 0.01f}, {0.06f, 0.02f}, color.shaded(0.85f)); });
  // The cream button reaches 0.01 further out than the coloured disc, or it would be hidden.
  mesh.rod({}, {0, 0, 0.04f}, 0.11f, 0.11f, color, 12).rod({}, {0, 0, 0.05f}, 0.055f, 0.055f, cream, 10);
}

void drawHorseshoe(MeshBuilder& mesh) {
  const auto point = [](float angle) {
    // Angle 0 is the lowest point, so the gap beyond 140 degrees on either side opens upwards.
    return Vec3(0.1f * std::sin(math::radians(angle)), -0.12f * std::cos(math::radians(angle)), 0.015f);
  };
  // Eight pieces of 35 degrees, each drawn 3 degrees longer at both ends to close the corners.
  for (float angle = -140; angle < 140; angle += 35) mesh.beam(point(angle - 3), point(angle + 38), 0.04f, gold);
}

void drawTrophyShelf(MeshBuilder& mesh) {
  mesh.box({0, 0, 0.14f}, {1.3f, 0.05f, 0.28f}, darkWood);
  mesh.mirrored([&] { mesh.beam({0.5f, -0.25f, 0}, {0.5f, 0, 0.22f}, 0.04f, darkWood); });
  for (const auto& [x, size, color] : {std::tuple(-0.42f, 0.8f, steel), {0.0f, 1.1f, gold}, {0.42f, 0.7f, orange}}) {
    // Stands on the shelf's upper face. The scale applies to plinth and cup alike, so they stay
    // joined.
    auto cup = mesh.at({x, 0.025f, 0.14f}, {}, Vec3(size));
    mesh.block({}, {0.17f, 0.06f, 0.17f}, ink);
    mesh.lathe({0, 0.06f, 0}, {{0.06f, 0}, {0.018f, 0.04f}, {0.018f, 0.1f}, {0.09f, 0.18f}, {0.115f, 0.32f}, {0, 0.3f}},
               color, 10);
  }
}

void drawBlanketRail(MeshBuilder& mesh) {
  mesh.rod({-0.95f, 0, 0.12f}, {0.95f, 0, 0.12f}, 0.025f, 0.025f, darkWood);
  for (const auto& [x, color] : {std::pair(-0.6f, blue), {0.0f, red}, {0.6f, green}}) {
    mesh.bevelledBox({x, -0.28f, 0.12f}, {0.52f, 0.66f, 0.09f}, 0.03f, color);
    // A little larger than the blanket in width and depth, so the stripes show on front, back and
    // sides.
    for (const float y : {-0.5f, -0.42f}) mesh.box({x, y, 0.12f}, {0.525f, 0.035f, 0.095f}, cream);
  }
}

void drawLantern(MeshBuilder& mesh, MeshBuilder& glow, Vec3 hook) {
  const Vec3 foot = hook - Vec3(0, 0.5f, 0);
  mesh.rod(hook, foot, 0.008f, 0.008f, iron, 4).cylinder(foot, 0.1f, 0.035f, iron, 6);
  mesh.cone(foot + Vec3(0, 0.26f, 0), 0.15f, 0.12f, iron, 6);
  // The glass fills the space between the foot plate and the roof at 0.26. `foot` is used in both
  // builders, so their poses must agree.
  glow.lathe(foot, {{0.08f, 0.035f}, {0.11f, 0.26f}}, lamplight, 6);
}

void drawBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  constexpr std::array flags{red, cream, blue, yellow, green, pink};
  // The spans stretch to fit: a length of 2 gives 6 flags, one every 0.33. Below 0.3 nothing is
  // drawn.
  const int count = int(glm::distance(from, to) / 0.3f);
  const auto point = [&](float flag) {
    const float share = flag / float(count);
    // The line sags as a parabola, by nothing at the ends and 0.325 in the middle.
    return math::lerp(from, to, share) - Vec3(0, 1.3f * share * (1 - share), 0);
  };
  for (int flag = 0; flag < count; ++flag) {
    const float start = float(flag);
    mesh.beam(point(start), point(start + 1), 0.012f, cream);
    mesh.sheet({point(start + 0.1f), point(start + 0.9f), point(start + 0.5f) - Vec3(0, 0.28f, 0)},
               flags[flag % flags.size()]);
  }
}

}  // namespace brindlemoor::art::stable
