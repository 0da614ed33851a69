/*
 * Builds the skinned mesh of one animal from its `Anatomy`. The trunk, head and legs are lofted
 * first and blended by `smoothJoins`; the jaw, feet, ears and eyes go on afterwards as separate
 * shapes. Horses then get hair and tack, other species a tail and features. Every step appends to
 * the same `SkinBuilder`, and its `detail` also decides how fine the legs and eyes become.
 */
#include "art/cast/animal_mesh.h"

#include "art/cast/hide.h"

namespace brindlemoor::art {
namespace {

Paint hidePaint(Part part) { return {.patch = patchOf(part)}; }

void addHoof(SkinBuilder& mesh, const Anatomy& anatomy, int foot) {
  const Anatomy::Leg& leg = anatomy.leg(foot);
  const float z = leg.foot.x, radius = leg.foot.y, height = anatomy.hoofHeight;
  // Section points are {z, y}, so each pair holds the front and the rear of a ring. The rings
  // widen from 0.68 of the radius at the top to 0.93 near the ground, and the last shrinks almost
  // to a point to close the sole.
  const std::array<Section, 3> sections{
      {{{z + 0.5f * radius, height}, {z - 0.98f * radius, 0.8f * height}, 0.68f * radius, 0, 0, leg.x},
       {{z + radius, 0.003f}, {z - radius, 0.003f}, 0.93f * radius, 0, 0, leg.x},
       {{z + 0.001f, 0.01f}, {z - 0.001f, 0.01f}, 0.001f, 0, 0, leg.x}}};
  mesh.loft(Loft::fromSections(sections, std::array{bone::leg(foot, 3)}), 10, 1, plainPaint(anatomy.footColor));
}

void addPaw(SkinBuilder& mesh, const Anatomy& anatomy, int foot) {
  const Anatomy::Leg& leg = anatomy.leg(foot);
  const float radius = leg.foot.y;
  mesh.ball({leg.x, 0.48f * radius, leg.foot.x}, Vec3(0.74f, 0.52f, 1) * radius, bone::leg(foot, 3),
            plainPaint(anatomy.footColor));
}

/// A dome of coloured rings under a lid, with a glint on it, looking a little forward.
void addEye(SkinBuilder& mesh, const Anatomy& anatomy, int side) {
  struct Band {
    float width, height, bulge;
    Color color;
  };
  const Anatomy::Eye& eye = anatomy.eye;
  const Color dark = Color::hex(0x1c120e), white = Color::hex(0xd4c4b4);
  // Ordered from the rim to the pupil. The first band has a negative bulge, which sinks the rim
  // into the head and leaves no gap, and the last has no width, which closes the dome.
  const std::array<Band, 8> bands{{{1.5f, 1.15f, -0.35f, dark},
                                   {1.28f, 0.98f, 0.16f, dark},
                                   {1.2f, 0.92f, 0.2f, white},
                                   {1.04f, 0.92f, 0.25f, white},
                                   {1.0f, 0.91f, 0.27f, eye.iris.shaded(0.45f)},
                                   {0.66f, 0.64f, 0.42f, eye.iris},
                                   {0.58f, 0.58f, 0.45f, dark},
                                   {0, 0, 0.54f, dark}}};
  const Loft head = anatomy.headLoft();
  const Vec3 centre = head.at(eye.along, eye.around).position;
  const Quat facing = math::lookRotation(head.normal(eye.along, eye.around) + 0.1f * math::forward);
  const int joint = bone::of(bone::eyes, side);
  if (mesh.detail < 1) return mesh.ball(centre, Vec3(1.25f, 1, 0.5f) * eye.radius, joint, plainPaint(dark), 8, facing);

  // Gives the nearest band, so colours change sharply between rings. With eight bands, row 3 of 7
  // gives band 3. The sheet below needs one row fewer than there are bands for this to hold.
  const auto bandAt = [&](Vec2 place) { return math::roundToEven(place.y * float(bands.size() - 1)); };
  const auto pointAt = [&](Vec2 place) {
    const Band& band = bands[bandAt(place)];
    Vec3 point{band.width * std::cos(2 * math::pi * place.x), band.height * std::sin(2 * math::pi * place.x),
               band.bulge};
    const float lashes = bandAt(place) < 2 ? 0.3f * std::max(0.0f, point.y + 0.4f * point.x) : 0;
    // The lid cuts the dome off at 0.72 where x is 0.5, and `frown` tilts the cut about that
    // point. Lashes are added after the cut, or it would flatten them.
    point.y = std::min(point.y, 0.72f + eye.frown * (point.x - 0.5f)) + lashes;
    return SkinPoint{centre + facing * point * eye.radius, joint};
  };
  Paint paint = plainPaint(dark);
  paint.colorAt = [&](Vec2 place, Vec3) { return bands[bandAt(place)].color; };
  mesh.sheet(pointAt, 12, int(bands.size()) - 1, centre - facing * math::forward, paint);
  mesh.ball(centre + facing * Vec3(-0.28f, 0.3f - 0.5f * eye.frown, 0.47f) * eye.radius,
            Vec3(0.24f, 0.24f, 0.12f) * eye.radius, joint, plainPaint(colors::white), 6, facing);
}

}  // namespace

render::Mesh animalMesh(Species species, Tack tack, float detail) {
  const Anatomy anatomy = anatomyOf(species);
  SkinBuilder mesh(detail);
  const auto eachFoot = [&](const std::function<void(int)>& draw) {
    // Relies on each right leg being numbered just after its left one. The same numbers are cast
    // to `Part` for the hide.
    mesh.bothSides([&](int side) { draw(LeftFore + (side > 0)), draw(LeftHind + (side > 0)); });
  };

  mesh.loft(anatomy.trunkLoft(), 18, 1.6f, hidePaint(Part::Trunk));
  mesh.loft(anatomy.headLoft(), 14, 2, hidePaint(Part::Head));
  // Legs keep their rows longer than their sides: the joints need them.
  eachFoot(
      [&](int foot) { mesh.loft(anatomy.legLoft(foot), 10, mesh.detail < 1 ? 1.9f : 1.5f, hidePaint(Part(foot))); });
  // Must come before the small parts, which are meant to keep their edges.
  mesh.smoothJoins(0.09f * anatomy.size());

  if (!anatomy.jaw.empty()) mesh.loft(anatomy.jawLoft(), 8, 1, hidePaint(Part::Jaw));
  // A hoof height of zero marks an animal with paws.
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
