#include "art/cast/animal_mesh.h"

#include "art/cast/hide.h"

namespace brindlemoor::art {
namespace {

Paint hidePaint(Part part) { return {.patch = patchOf(part)}; }

void addHoof(SkinBuilder& mesh, const Anatomy& anatomy, int foot) {
  const Anatomy::Leg& leg = anatomy.leg(foot);
  const float z = leg.foot.x, radius = leg.foot.y, height = anatomy.hoofHeight;
  const std::array<Section, 3> sections{
      {{{z + 0.62f * radius, height}, {z - 1.06f * radius, 0.8f * height}, 0.78f * radius, 0, 0, leg.x},
       {{z + radius, 0.003f}, {z - radius, 0.003f}, 0.93f * radius, 0, 0, leg.x},
       {{z + 0.001f, 0.01f}, {z - 0.001f, 0.01f}, 0.001f, 0, 0, leg.x}}};
  mesh.loft(Loft::fromSections(sections, std::array{bone::leg(foot, 3)}), 9, 1, plainPaint(anatomy.footColor));
}

void addPaw(SkinBuilder& mesh, const Anatomy& anatomy, int foot) {
  const Anatomy::Leg& leg = anatomy.leg(foot);
  const float radius = leg.foot.y;
  mesh.ball({leg.x, 0.48f * radius, leg.foot.x}, Vec3(0.74f, 0.52f, 1) * radius, bone::leg(foot, 3),
            plainPaint(anatomy.footColor));
}

/// A dome of coloured rings with a glint on it, looking a little forward.
void addEye(SkinBuilder& mesh, const Anatomy& anatomy, int side) {
  struct Band {
    float width, height, bulge;
    Color color;
  };
  const auto& [along, around, radius, iris] = anatomy.eye;
  const Color dark = Color::hex(0x17100e), white = Color::hex(0xf4ece4);
  const std::array<Band, 8> bands{{{1.42f, 1.12f, -0.35f, dark},
                                   {1.26f, 0.98f, 0.16f, dark},
                                   {1.2f, 0.9f, 0.2f, white},
                                   {0.93f, 0.89f, 0.28f, white},
                                   {0.9f, 0.88f, 0.3f, iris.shaded(0.5f)},
                                   {0.6f, 0.6f, 0.45f, iris},
                                   {0.54f, 0.54f, 0.47f, dark},
                                   {0.01f, 0.01f, 0.56f, dark}}};
  const Loft head = anatomy.headLoft();
  const Vec3 centre = head.at(along, around).position;
  const Quat facing = math::lookRotation(head.normal(along, around) + 0.1f * math::forward);
  const int eye = bone::of(bone::eyes, side);
  if (mesh.detail < 0.5f) return mesh.ball(centre, Vec3(1.2f, 1, 0.5f) * radius, eye, plainPaint(dark), 6, facing);

  Loft dome;
  for (const Band& band : bands) {
    dome.rings.push_back({centre + facing * Vec3(0, 0, band.bulge * radius), facing * Vec3(0, band.height * radius, 0),
                          facing * Vec3(band.width * radius, 0, 0), eye});
  }
  Paint paint = plainPaint(dark);
  paint.colorAt = [&](Vec2 place, Vec3) { return bands[math::roundToEven(place.y * dome.end())].color; };
  mesh.loft(dome, 10, 1, paint);
  mesh.ball(centre + facing * Vec3(-0.25f, 0.33f, 0.48f) * radius, Vec3(0.22f, 0.22f, 0.12f) * radius, eye,
            plainPaint(colors::white), 5, facing);
}

}  // namespace

render::Mesh animalMesh(Species species, Tack tack, float detail) {
  const Anatomy anatomy = anatomyOf(species);
  SkinBuilder mesh(detail);
  const auto eachFoot = [&](const std::function<void(int)>& draw) {
    mesh.bothSides([&](int side) { draw(LeftFore + (side > 0)), draw(LeftHind + (side > 0)); });
  };

  mesh.loft(anatomy.trunkLoft(), 18, 1.7f, hidePaint(Part::Trunk));
  mesh.loft(anatomy.headLoft(), 14, 2, hidePaint(Part::Head));
  // Legs keep a row for each ring for as long as they can: their joints need them.
  eachFoot([&](int foot) { mesh.loft(anatomy.legLoft(foot), 10, std::min(1 / detail, 2.2f), hidePaint(Part(foot))); });
  mesh.smoothJoins(0.09f * anatomy.size());

  if (!anatomy.jaw.empty()) mesh.loft(anatomy.jawLoft(), 8, 1, hidePaint(Part::Jaw));
  eachFoot([&](int foot) { anatomy.hoofHeight > 0 ? addHoof(mesh, anatomy, foot) : addPaw(mesh, anatomy, foot); });
  mesh.bothSides([&](int side) {
    mesh.loft(anatomy.earLoft(side), 6, 1, hidePaint(Part::Ear));
    addEye(mesh, anatomy, side);
  });

  if (isHorse(species)) {
    addHorseHair(mesh, anatomy, species);
    if (species != Species::Foal) addTack(mesh, anatomy, tack);
  } else {
    mesh.loft(anatomy.tailLoft(), 8, 2, hidePaint(Part::Tail));
    addFeatures(mesh, anatomy, species);
  }
  return mesh.build();
}

}  // namespace brindlemoor::art
