/*
 * Adds the parts that a smooth body lacks: horns, fleece, fangs, tufts and claws. `addFeatures`
 * looks first at whether the animal has jaw sections and then at its species. The helpers mostly
 * find their places on the anatomy's lofts and take over the skin found there, so that a part
 * moves with the body beneath it. What comes in pairs is described once, inside `bothSides`, and
 * what sits on the middle line stays outside it.
 */
#include "art/cast/animal_mesh.h"
#include "art/cast/hide.h"
#include "platform/math/random.h"

namespace brindlemoor::art {
namespace {

constexpr Color ivory = Color::hex(0xf8f2e0);

void addSpike(SkinBuilder& mesh, const SkinPoint& root, Vec3 reach, float radius, Color color) {
  const auto& [from, skin] = root;
  // All three rings carry the root's skin, so a spike moves stiffly with the spot it grows from.
  // It keeps 0.75 of its radius halfway and narrows to almost nothing at the tip.
  mesh.loft(
      Loft::tube({{from, radius, skin}, {from + reach * 0.5f, radius * 0.75f, skin}, {from + reach, 0.001f, skin}},
                 {0.8f, 0.5f, 0.3f}),
      4, 1, plainPaint(color));
}

void addHornsAndBeard(SkinBuilder& mesh, const Anatomy& goat) {
  Paint horn = plainPaint({});
  horn.colorAt = [](Vec2 place, Vec3) { return math::lerp(Color::hex(0x8a7458), Color::hex(0xd9c8a4), place.y); };
  mesh.bothSides([&](int) {
    mesh.loft(Loft::tube({{{0.033f, 1.06f, 0.53f}, 0.026f, bone::head},
                          {{0.042f, 1.16f, 0.505f}, 0.023f, bone::head},
                          {{0.06f, 1.235f, 0.435f}, 0.018f, bone::head},
                          {{0.085f, 1.25f, 0.35f}, 0.012f, bone::head},
                          {{0.11f, 1.21f, 0.285f}, 0.001f, bone::head}}),
              6, 1.5f, horn);
  });
  addSpike(mesh, goat.headLoft().at(3.9f, 0.5f, -0.015f), {0, -0.14f, -0.01f}, 0.032f, ivory);
}

void addFleece(SkinBuilder& mesh, const Anatomy& sheep) {
  // The fixed seed starts the same run of sizes and shades whenever the mesh is built.
  math::Random random(4);
  const auto addPuff = [&](const SkinPoint& point, float radius) {
    mesh.ball(point.position, Vec3(radius * random.range(0.9f, 1.12f)), point.skin,
              plainPaint(Color::hex(0xfdf8ec).shaded(random.range(0.95f, 1.0f))), 7);
  };
  struct Row {
    float along;
    int puffs;
    float radius;
  };
  const Loft trunk = sheep.trunkLoft(), head = sheep.headLoft();
  float stagger = 0;
  for (const auto [along, puffs, radius] : {Row{0.75f, 5, 0.12f},
                                            {1.8f, 8, 0.135f},
                                            {2.75f, 8, 0.14f},
                                            {3.7f, 8, 0.14f},
                                            {4.7f, 8, 0.135f},
                                            {5.8f, 7, 0.11f}}) {
    // Flips between 0.5 and 0, so that neighbouring rows do not line up: the first row's five
    // puffs sit at 0.1, 0.3 and so on, the next row's eight at 0, 0.125 and so on.
    stagger = 0.5f - stagger;
    for (int i = 0; i < puffs; ++i) addPuff(trunk.at(along, (float(i) + stagger) / float(puffs), -0.055f), radius);
  }
  for (const Vec2& place : {Vec2(1.75f, 0), {1.2f, 0.1f}, {1.2f, -0.1f}})
    addPuff(head.at(place.x, place.y, -0.005f), 0.058f);
}

void addNoseAndFangs(SkinBuilder& mesh, const Anatomy& anatomy) {
  const Loft head = anatomy.headLoft(), jaw = anatomy.jawLoft();
  // Needs at least seven head sections. Nose and fangs are sized by this width, so they fit a
  // small head as well as a large one.
  const float snout = anatomy.head[6].halfWidth;
  mesh.ball(head.at(6.25f, 0, -0.25f * snout).position, Vec3(0.72f, 0.55f, 0.6f) * snout, bone::head,
            plainPaint(Color::hex(0x1f1a1c)));
  // A coarse mesh keeps its nose but goes without fangs.
  if (mesh.detail < 0.5f) return;
  mesh.bothSides([&](int) {
    addSpike(mesh, head.at(5.4f, 0.37f, -0.1f * snout), {0, -0.75f * snout, 0}, 0.18f * snout, ivory);
    addSpike(mesh, jaw.at(1.9f, 0.13f, -0.1f * snout), {0, 0.55f * snout, 0}, 0.15f * snout, ivory);
  });
}

/// Tufts that stand out from the cheeks, the chest and the nape.
void addRuff(SkinBuilder& mesh, const Anatomy& wolf) {
  const Loft head = wolf.headLoft(), trunk = wolf.trunkLoft();
  const Color pale = Color::hex(0xe6e2da), dark = Color::hex(0x4c505c);
  mesh.bothSides([&](int) {
    addSpike(mesh, head.at(2.1f, 0.26f, -0.04f), {0.11f, -0.01f, -0.1f}, 0.055f, pale);
    addSpike(mesh, head.at(2.0f, 0.35f, -0.04f), {0.09f, -0.08f, -0.09f}, 0.055f, pale);
  });
  for (const float along : {5.9f, 6.6f, 7.3f}) {
    // Half way round the trunk is its underside and 0 its top, so the pale tufts hang from the
    // chest and the dark ones stand along the nape.
    addSpike(mesh, trunk.at(along, 0.5f, -0.05f), {0, -0.15f, -0.01f}, 0.07f, pale);
    addSpike(mesh, trunk.at(along, 0, -0.045f), {0, 0.04f, -0.19f}, 0.06f, dark);
  }
}

void addClaws(SkinBuilder& mesh, const Anatomy& bear) {
  if (mesh.detail < 0.5f) return;
  mesh.bothSides([&](int side) {
    // Adding 1 to a left foot gives the right one, so each side's claws follow their own leg's
    // bones.
    for (const int foot : {LeftFore + (side > 0), LeftHind + (side > 0)}) {
      for (const float across : {-0.055f, 0.0f, 0.055f}) {
        // The outer claws sit 0.25 * 0.055, about 0.014, behind the middle one, which rounds the
        // front of the paw.
        const Vec3 root{bear.leg(foot).x + across, 0.065f, bear.toe(foot).z - 0.035f - 0.25f * std::abs(across)};
        addSpike(mesh, {root, bone::leg(foot, 3)}, {0, -0.045f, 0.085f}, 0.02f, ivory);
      }
    }
  });
}

}  // namespace

void addFeatures(SkinBuilder& mesh, const Anatomy& anatomy, Species species) {
  // The jaw decides this and not the species, because the lower fangs are placed on the jaw's
  // loft.
  if (!anatomy.jaw.empty()) addNoseAndFangs(mesh, anatomy);
  switch (species) {
    case Species::Goat: return addHornsAndBeard(mesh, anatomy);
    case Species::Sheep: return addFleece(mesh, anatomy);
    case Species::Wolf: return addRuff(mesh, anatomy);
    default: return addClaws(mesh, anatomy);
  }
}

}  // namespace brindlemoor::art
