/*
 * Builds the mesh of a clothed human figure whose shape, colours and garments depend on who it is.
 * drawBody picks an Outfit, makes one trunk Loft from it and lays cloth on that loft by (along,
 * around) places, so shirt, bib, straps and buttons all follow the same belly. Limbs, head, hair
 * and hats use their own measurements in metres and are bound to skeleton bones as they are added.
 * Trunk and limbs must be in the mesh before smoothJoins, with the other garments and the head
 * after it. Small details are dropped when isNear is false.
 */
#include "art/cast/figure.h"
#include "art/cast/people_rig.h"
#include "art/cast/silks.h"

namespace brindlemoor::art::human {
namespace {

constexpr Color plum = Color::hex(0x7d3f98);

// Filled by position in outfitOf, so a field moved or inserted here shifts the values in those
// lists, and neighbouring colours would swap without a compile error. Short lists lean on the
// defaults: the Townsman's ends at `hands` and so gets no belly, boots 0.3 high and long sleeves.
struct Outfit {
  Color skin, hair, shirt, sleeves, trousers, boots, hands;
  float belly = 0;       ///< Metres more than a slim man's.
  float bootTop = 0.3f;  ///< Metres above the ground.
  bool rolledSleeves = false;
};

Outfit outfitOf(Who who) {
  constexpr std::array skins{Color::hex(0xf6c9a0), Color::hex(0xe2a878), Color::hex(0xb57a52)};
  constexpr std::array hairs{Color::hex(0x8a4f26), Color::hex(0xd9a441), Color::hex(0x3a2a24)};
  const Silks silks = silksOf(who.silks);
  // One index picks both, so a skin tone keeps its hair colour: silks 1 and silks 4 give the same
  // pair. The Farmer, Neighbour and Mayor use fixed colours instead.
  const Color skin = skins[who.silks % 3], hair = hairs[who.silks % 3];
  switch (who.person) {
    case Person::Farmer:
      return {skins[0],          hairs[0], palette::red, palette::red, Color::hex(0x3f74bd),
              palette::darkWood, skins[0], 0.012f,       0.3f,         true};
    case Person::Neighbour:
      return {skins[1],
              Color::hex(0xe4e0da),
              palette::cream,
              palette::cream,
              Color::hex(0x8a6644),
              Color::hex(0x3d4a3c),
              skins[1],
              0.05f,
              0.34f};
    case Person::Townswoman:
      // Skin in the trousers place gives bare legs under the skirt, which takes the shirt colour.
      // The belly of -0.015 narrows the waist ring from 0.185 to 0.17, inside the skirt's 0.18
      // top.
      return {skin, hair, silks.main, palette::white, skin, palette::darkWood, skin, -0.015f, 0.2f, true};
    case Person::Townsman: return {skin, hair, silks.main, silks.main, palette::slate, palette::darkWood, skin};
    case Person::Mayor:
      return {skins[0], palette::steel, plum, plum, palette::iron, palette::ink, palette::white, 0.07f};
    default:
      return {skin, hair, silks.main, silks.trim, palette::white, Color::hex(0x3a302e), palette::white, -0.012f, 0.44f};
  }
}

// Face, hair and hat pieces are all placed from these two. The ears, the cap peak and the
// Townswoman's side hair have coordinates of their own and must be moved by hand if the skull
// changes.
constexpr Vec3 skullCentre{0, 1.6f, 0.01f}, skullRadii{0.168f, 0.175f, 0.16f};

/// A level ring: `around` is 0 at the front and 0.25 on the right.
Ring level(Vec3 centre, float halfWidth, float halfDepth, Skin skin) {
  return {centre, math::forward * halfDepth, math::right * halfWidth, skin};
}

/// From the crotch (ring 0) over the waist (2) to the neck (6).
Loft trunkOf(const Outfit& outfit) {
  // Swells the rings below the shoulders and moves the waist forward, leaving the top two rings
  // alone. With 0.07 the waist's half depth grows from 0.138 to 0.208 and its centre moves 0.035
  // ahead, so the front gains 0.105 but the back just 0.035.
  const float belly = outfit.belly;
  return {{level({0, 0.77f, 0}, 0.05f, 0.04f, Hips),
           level({0, 0.87f, -0.005f}, 0.195f + 0.3f * belly, 0.135f + 0.4f * belly, Hips),
           level({0, 1.02f, 0.5f * belly}, 0.185f + belly, 0.138f + belly, Skin(Hips).blended(Chest, 0.35f)),
           level({0, 1.16f, 0.4f * belly}, 0.19f + 0.7f * belly, 0.14f + 0.8f * belly, Chest),
           level({0, 1.3f, 0}, 0.2f, 0.132f + 0.2f * belly, Chest), level({0, 1.39f, -0.005f}, 0.16f, 0.1f, Chest),
           level({0, 1.435f, 0}, 0.05f, 0.05f, Chest)}};
}

/// Cloth over a rectangle of a loft, with corners given as (along, around).
void addCloth(SkinBuilder& mesh, const Loft& on, Vec2 from, Vec2 to, glm::ivec2 cells, float lift, Color color) {
  // The axes cross over here: place.x runs around the loft and place.y along it, so `cells` is
  // (around, along) while the corners are (along, around). Dividing by detail lifts cloth further
  // on coarser meshes, whose flat facets would otherwise cut through the layer above: 0.006
  // becomes 0.012 at a detail of 0.5.
  const auto pointAt = [&](Vec2 place) {
    return on.at(math::lerp(from.x, to.x, place.y), math::lerp(from.y, to.y, place.x), lift / mesh.detail);
  };
  mesh.sheet(pointAt, cells.x, cells.y, on.ring((from.x + to.x) / 2).centre, {color});
}

void addButton(SkinBuilder& mesh, const Loft& on, float along, float around) {
  if (!isNear(mesh)) return;
  const SkinPoint point = on.at(along, around, 0.014f);
  // A dome squashed almost flat and turned to face along the surface normal, so the button lies on
  // the cloth even where the belly slopes.
  const Dome button{point.position, {0.03f, 0.03f, 0.002f}, point.skin, math::lookRotation(on.normal(along, around))};
  button.addSpot(mesh, {}, Vec2(0.017f), 0, palette::gold, 0, 6);
}

void addDungarees(SkinBuilder& mesh, const Loft& trunk, Color denim) {
  addCloth(mesh, trunk, {2, -0.1f}, {3.7f, 0.1f}, {2, 2}, 0.006f, denim);
  addCloth(mesh, trunk, {2, 0.4f}, {3.2f, 0.6f}, {2, 1}, 0.006f, denim);
  // The pocket's lift of 0.01 must stay above the bib's 0.006, or the two surfaces would fight.
  if (isNear(mesh)) addCloth(mesh, trunk, {2.55f, -0.05f}, {3.2f, 0.05f}, {2, 1}, 0.01f, denim.shaded(1.2f));
  mesh.bothSides([&](int) {
    // Centre line of one strap as (along, around), from chest over shoulder to back. Both ends
    // overlap the cloth they hang from: 3.6 is below the bib's top at 3.7, and 3.1 is below the
    // back panel's top at 3.2.
    const std::array<Vec2, 8> path{{{3.6f, 0.078f},
                                    {4.4f, 0.09f},
                                    {5, 0.11f},
                                    {5.5f, 0.18f},
                                    {5.5f, 0.32f},
                                    {5, 0.39f},
                                    {4.2f, 0.415f},
                                    {3.1f, 0.44f}}};
    const auto strap = [&](Vec2 place) {
      // Rounds to the nearest path point. The 7 cells of the sheet below give place.x in sevenths,
      // matching the 8 points, so a longer path needs both sevens changed.
      const Vec2 here = path[std::size_t(place.x * 7 + 0.5f)];
      SkinPoint point = trunk.at(here.x, here.y, 0.01f / mesh.detail);
      // Spreads the centre line into a band 0.052 wide, 0.026 to either side. At the two shoulder
      // points, where along is 5.5, the outer edge also sits 0.02 lower than the inner one to
      // follow the slope.
      point.position += Vec3(0.052f, here.x > 5 ? -0.02f : 0, 0) * (place.y - 0.5f);
      return point;
    };
    mesh.sheet(strap, 7, 1, trunk.ring(3).centre, {denim});
    addButton(mesh, trunk, 3.58f, 0.075f);
    if (isNear(mesh)) addCloth(mesh, trunk, {1.15f, 0.39f}, {1.75f, 0.47f}, {1, 1}, 0.008f, denim.shaded(1.2f));
  });
}

void addWaistcoat(SkinBuilder& mesh, const Loft& trunk) {
  const auto pointAt = [&](Vec2 place) {
    // Zero up to 0.35 of the height, then widening to 0.11 on either side of the front, which cuts
    // a V neck. The cloth runs from one edge round the back to the other. The V starts at about
    // 3.13 along, just above the top button at 3.05.
    const float opening = 0.11f * math::smoothStep(0.35f, 1, place.y);
    return trunk.at(math::lerp(1.8f, 5.6f, place.y), math::lerp(opening, 1 - opening, place.x), 0.012f / mesh.detail);
  };
  mesh.sheet(pointAt, 10, 5, trunk.ring(3).centre, {palette::darkLeaf});
  for (const float along : {2.15f, 2.6f, 3.05f}) addButton(mesh, trunk, along, 0);
}

void addSkirt(SkinBuilder& mesh, Color color) {
  // Bound to the hips alone, so the cloth keeps its bell shape while the legs move beneath it.
  mesh.loft({{level({0, 1.04f, 0}, 0.18f, 0.135f, Hips), level({0, 0.88f, 0}, 0.235f, 0.185f, Hips),
              level({0, 0.42f, 0}, 0.34f, 0.3f, Hips)}},
            10, 1, {color});
}

void addChainOfOffice(SkinBuilder& mesh, const Loft& trunk) {
  for (int link = -4; link <= 4; ++link) {
    // Squaring the link number hangs the chain in a curve: the middle link sits at 3.1 and the end
    // links, 4 away, at 4.86 near the neck. The middle one is enlarged as the pendant.
    const float along = 3.1f + 0.11f * float(link * link), size = link == 0 ? 0.06f : 0.024f;
    // fract brings the negative links back into one turn: link -4 is at -0.104, which becomes
    // 0.896.
    const SkinPoint point = trunk.at(along, glm::fract(0.026f * float(link)), 0.008f);
    mesh.ball(point.position, {size, size, 0.02f}, point.skin, {palette::gold}, 5);
  }
}

void addCollar(SkinBuilder& mesh, Color color, bool knotted) {
  mesh.loft({{level({0, 1.405f, 0.005f}, 0.105f, 0.1f, Chest), level({0, 1.47f, 0}, 0.075f, 0.075f, Chest)}}, 8, 1,
            {color});
  if (!knotted) return;
  mesh.loft(
      Loft::tube(
          {{{0, 1.44f, 0.08f}, 0.07f, Chest}, {{0, 1.38f, 0.125f}, 0.052f, Chest}, {{0, 1.3f, 0.15f}, 0.003f, Chest}},
          math::forward, 0.35f),
      4, 1, {color});
}

void addArm(SkinBuilder& mesh, const Outfit& outfit, int arm) {
  // Forearm and hand are taken as the two bones after `arm`, the order in which skeleton() adds
  // them. addLeg counts shin and foot the same way.
  const Skin atElbow = Skin(arm).blended(arm + 1, 0.5f);
  const Vec3 cuff = math::lerp(joint::elbow, joint::wrist, outfit.rolledSleeves ? 0.3f : 0.92f);
  mesh.loft(Loft::tube({{{0.1f, 1.35f, 0}, 0.06f, Chest},
                        {{0.175f, 1.335f, 0}, 0.074f, Skin(Chest).blended(arm, 0.4f)},
                        {{0.225f, 1.275f, 0}, 0.075f, Skin(Chest).blended(arm, 0.9f)},
                        {math::lerp(joint::shoulder, joint::elbow, 0.72f), 0.068f, arm},
                        {joint::elbow, 0.064f, atElbow},
                        {cuff, outfit.rolledSleeves ? 0.068f : 0.052f, arm + 1}},
                       math::forward),
            7, 1, {outfit.sleeves});
  std::vector<Knot> hand{{joint::wrist, 0.04f, Skin(arm + 1).blended(arm + 2, 0.5f)},
                         {grip + Vec3(0, 0.015f, 0), 0.06f, arm + 2},
                         {grip + Vec3(-0.002f, -0.04f, 0), 0.054f, arm + 2},
                         {grip + Vec3(-0.018f, -0.07f, 0), 0.004f, arm + 2}};
  // Starts the loft a little up inside the sleeve and thinner than the cuff, 0.056 against 0.068
  // when rolled, so no gap shows at the opening. It goes first because the knots run from elbow to
  // fingertips, and it also makes the bare forearm below a rolled sleeve.
  hand.insert(hand.begin(), {math::lerp(cuff, joint::elbow, 0.12f), outfit.rolledSleeves ? 0.056f : 0.038f, arm + 1});
  mesh.loft(Loft::tube(hand, math::right, 0.8f), 6, 1, {outfit.hands});
  if (!isNear(mesh)) return;
  mesh.loft(Loft::tube({{grip + Vec3(-0.01f, 0.035f, 0.02f), 0.026f, arm + 2},
                        {grip + Vec3(-0.025f, 0, 0.07f), 0.022f, arm + 2},
                        {grip + Vec3(-0.03f, -0.025f, 0.08f), 0.003f, arm + 2}}),
            4, 1, {outfit.hands});
}

void addLeg(SkinBuilder& mesh, const Outfit& outfit, int leg) {
  // The trousers end 0.03 below the boot's top and are narrower there, 0.074 against 0.086, so
  // they appear tucked in at whatever height bootTop gives.
  const float x = joint::ankle.x, top = outfit.bootTop, girth = 0.25f * outfit.belly;
  const int shin = leg + 1, foot = leg + 2;
  mesh.loft({{level({0.085f, 0.95f, 0}, 0.095f, 0.11f, Skin(Hips).blended(leg, 0.2f)),
              level({0.105f, 0.79f, 0}, 0.102f + girth, 0.115f + girth, Skin(Hips).blended(leg, 0.9f)),
              level({0.112f, 0.6f, 0.015f}, 0.088f + girth, 0.095f + girth, leg),
              level(joint::knee, 0.083f + girth, 0.09f + girth, Skin(leg).blended(shin, 0.5f)),
              level({x, top - 0.03f, 0.008f}, 0.074f, 0.078f, shin)}},
            8, 1, {outfit.trousers});
  mesh.loft({{level({x, top, 0.008f}, 0.086f, 0.092f, shin),
              level({x, 0.15f, 0}, 0.066f, 0.072f, Skin(shin).blended(foot, 0.4f)),
              level({x, 0.06f, 0}, 0.066f, 0.08f, foot)}},
            8, 1, {outfit.boots});
  // Darkens the underside, which lies at ground level, and leaves the upper in the plain boot
  // colour.
  const Paint sole{.colorAt = [&](Vec2, Vec3 position) { return outfit.boots.shaded(position.y < 0.01f ? 0.6f : 1); }};
  mesh.loft({{level({x, 0, 0.05f}, 0.003f, 0.003f, foot), level({x, 0, 0.05f}, 0.078f, 0.15f, foot),
              level({x, 0.07f, 0.052f}, 0.078f, 0.148f, foot), level({x, 0.125f, 0.02f}, 0.02f, 0.06f, foot)}},
            8, 1, sole);
}

void addFace(SkinBuilder& mesh, const Outfit& outfit, bool moustache) {
  // Three copies of one skull shape, differing in bone. Spots put on `eyes` and `lips` follow the
  // bones that applyBearing scales for blinking and opening the mouth, while brows and cheeks stay
  // with the head.
  const Dome face{skullCentre, skullRadii, Head}, eyes{skullCentre, skullRadii, Eyes},
      lips{skullCentre, skullRadii, Mouth};
  const Color rosy = math::lerp(outfit.skin, Color::hex(0xf0705e), 0.35f);
  mesh.ball(skullCentre, skullRadii, Head, {outfit.skin}, 14);
  mesh.bothSides([&](int) {
    // Drawn at every distance, so far figures still have eyes. The lifts set the layering: white
    // at 0.002, this dark spot at 0.004 and the glint at 0.006.
    eyes.addSpot(mesh, {0.06f, 0.01f}, {0.02f, 0.027f}, 0.004f, Color::hex(0x33221c), 0, 10);
    if (moustache) {
      mesh.loft(Loft::tube({{face.at({0, -0.048f}, 0.008f).position, 0.014f, Head},
                            {face.at({0.045f, -0.058f}, 0.008f).position, 0.022f, Head},
                            {face.at({0.1f, -0.045f}, 0.012f).position, 0.002f, Head}},
                           math::up),
                4, 1, {outfit.hair});
    }
    // Leaves just this side's lambda; the lips further down are still added to far figures.
    if (!isNear(mesh)) return;
    eyes.addSpot(mesh, {0.059f, 0.01f}, {0.029f, 0.032f}, 0.002f, palette::white, 0, 10);
    eyes.addSpot(mesh, {0.066f, 0.02f}, Vec2(0.007f), 0.006f, palette::white, 0, 6);
    face.addSpot(mesh, {0.062f, 0.066f}, {0.03f, 0.007f}, 0.003f, outfit.hair, -0.009f);
    face.addSpot(mesh, {0.098f, -0.04f}, {0.026f, 0.019f}, 0.001f, rosy);
    mesh.ball({0.166f, 1.59f, 0}, {0.02f, 0.04f, 0.028f}, Head, {outfit.skin}, 5);
  });
  lips.addSpot(mesh, {0, -0.086f}, {0.052f, 0.012f}, 0.004f, Color::hex(0x8f2f2c), 0.022f, 12);
  if (isNear(mesh))
    mesh.ball(face.at({0, -0.022f}).position, {0.028f, 0.024f, 0.028f}, Head, {math::lerp(outfit.skin, rosy, 0.6f)}, 6);
}

/// From under the hat: a fringe in front, whiskers before the ears and down to the nape behind.
void addHair(SkinBuilder& mesh, Color color) {
  constexpr std::array<float, 9> hem{63, 57, 66, 100, 82, 114, 126, 124, 130};
  const auto pointAt = [&](Vec2 place) {
    // Angles in degrees down from the crown, given for half the head and mirrored for the other.
    // The 16 columns land exactly on the entries: place.x 0 reads 63 at the front, 3/16 reads the
    // long 100 of the whiskers, and 0.5 reads 130 at the nape.
    const float lowest = hem[std::size_t(16 * std::min(place.x, 1 - place.x) + 0.5f)];
    const Vec3 way = math::euler(math::lerp(52, lowest, place.y), 360 * place.x, 0) * math::up;
    // The top and bottom rows lie closer to the skull than the rows between, which rounds the
    // hair's edges and gives it thickness.
    return SkinPoint{skullCentre + way * (skullRadii + (place.y > 0 && place.y < 1 ? 0.017f : 0.008f) / mesh.detail),
                     Head};
  };
  mesh.sheet(pointAt, 16, 3, skullCentre, {color});
}

/// A piece of a hat: a profile of (radius, height) turned about the crown of the head, and pushed back a little.
void addHatPiece(SkinBuilder& mesh, std::initializer_list<Vec3> profile, Color color, int sides = 14) {
  const Quat tilt = math::euler(-12, 0, 0);
  Loft loft;
  for (const Vec3& point : profile) {
    // The profile's third value shifts a ring forward before the tilt, as the Neighbour's cap does
    // by 0.015.
    loft.rings.push_back(
        {skullCentre + tilt * Vec3(0, point.y, point.z), tilt * math::forward * point.x, math::right * point.x, Head});
  }
  mesh.loft(loft, sides, 1, {color});
}

void addPeak(SkinBuilder& mesh, Color color) {
  mesh.ball({0, 1.712f, 0.14f}, {0.125f, 0.014f, 0.115f}, Head, {color}, 7, math::euler(-4, 0, 0));
}

void addBrimmedHat(SkinBuilder& mesh, float brim, float height, Color color, Color band) {
  // Underside and top of the brim are separate pieces meeting at the same radius and height, so
  // the underside can be darker. The band and crown likewise share the ring at 0.152, 0.155, and
  // have to be changed together.
  addHatPiece(mesh, {{0.14f, 0.085f, 0}, {brim, 0.095f, 0}}, color.shaded(0.85f));
  addHatPiece(mesh, {{brim, 0.095f, 0}, {0.15f, 0.118f, 0}}, color);
  addHatPiece(mesh, {{0.162f, 0.11f, 0}, {0.152f, 0.155f, 0}}, band);
  addHatPiece(mesh, {{0.152f, 0.155f, 0}, {0.14f, height, 0}, {0.002f, height + 0.02f, 0}}, color);
}

void addHat(SkinBuilder& mesh, Who who) {
  if (who.person == Person::Farmer) {
    addBrimmedHat(mesh, 0.3f, 0.22f, palette::hay, palette::barnRed);
  } else if (who.person == Person::Neighbour) {
    const Color tweed = Color::hex(0x9a7350);
    addHatPiece(mesh, {{0.16f, 0.08f, 0}, {0.195f, 0.13f, 0.015f}, {0.15f, 0.185f, 0.015f}, {0.002f, 0.205f, 0}},
                tweed);
    addPeak(mesh, tweed.shaded(0.8f));
  } else if (who.person == Person::Townswoman) {
    addBrimmedHat(mesh, 0.29f, 0.2f, palette::cream, silksOf(who.silks).main);
  } else if (who.person == Person::Townsman) {
    addBrimmedHat(mesh, 0.22f, 0.23f, palette::wood, palette::darkWood);
  } else if (who.person == Person::Mayor) {
    addBrimmedHat(mesh, 0.24f, 0.4f, palette::iron, palette::gold);
  } else {
    const Silks silks = silksOf(who.silks);
    addHatPiece(mesh, {{0.19f, 0.05f, 0}, {0.183f, 0.09f, 0}}, silks.trim);
    addHatPiece(mesh, {{0.183f, 0.09f, 0}, {0.154f, 0.155f, 0}, {0.085f, 0.203f, 0}, {0.002f, 0.218f, 0}}, silks.main);
    addPeak(mesh, silks.trim);
  }
}

}  // namespace

void drawBody(SkinBuilder& mesh, Who who) {
  const Outfit outfit = outfitOf(who);
  const Loft trunk = trunkOf(outfit);
  // Trousers and shirt meet at the waist ring, 2, with no lift; these two sheets are the trunk's
  // surface that later layers are raised from.
  addCloth(mesh, trunk, {0, 0}, {2, 1}, {10, 3}, 0, outfit.trousers);
  addCloth(mesh, trunk, {2, 0}, {6, 1}, {10, 4}, 0, outfit.shirt);
  mesh.bothSides([&](int side) {
    addArm(mesh, outfit, side > 0 ? RightArm : LeftArm);
    addLeg(mesh, outfit, side > 0 ? RightLeg : LeftLeg);
  });
  // Called while the mesh holds just trunk, arms and legs, so garments and head added afterwards
  // keep their own edges.
  mesh.smoothJoins(0.04f);

  if (who.person == Person::Farmer) {
    addDungarees(mesh, trunk, outfit.trousers);
    addCollar(mesh, palette::yellow, true);
  } else if (who.person == Person::Neighbour) {
    addWaistcoat(mesh, trunk);
    addCollar(mesh, palette::barnRed, true);
  } else if (who.person == Person::Townswoman) {
    addSkirt(mesh, outfit.shirt);
    addCollar(mesh, palette::white, false);
    mesh.bothSides([&](int) { mesh.ball({0.13f, 1.5f, -0.07f}, {0.07f, 0.13f, 0.085f}, Head, {outfit.hair}, 6); });
  } else if (who.person != Person::Rider) {
    if (who.person == Person::Mayor) addChainOfOffice(mesh, trunk);
    addCollar(mesh, palette::white, true);
  } else {
    // A band round the chest in the sleeve colour, then a belt that covers the waist seam at 2.
    addCloth(mesh, trunk, {3, 0}, {3.7f, 1}, {10, 1}, 0.004f, outfit.sleeves);
    addCloth(mesh, trunk, {1.85f, 0}, {2.15f, 1}, {10, 1}, 0.006f, outfit.boots);
    addCollar(mesh, palette::white, false);
  }
  addFace(mesh, outfit, who.person == Person::Neighbour || who.person == Person::Mayor);
  addHair(mesh, outfit.hair);
  addHat(mesh, who);
}

}  // namespace brindlemoor::art::human
