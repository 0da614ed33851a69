/*
 * Puts bridle, saddle and reins on a horse by laying sheets and tubes over its trunk and head.
 * Straps and pads take their places as (along, around) on a loft and so follow the shape of the
 * horse, while the stirrups and the rider's end of the reins use fixed points from saddlery.
 * Paired parts are described once and drawn through bothSides. Cheek straps, studs and reins share
 * one place for the bit, so they meet there.
 */
#include "art/cast/animal_mesh.h"

namespace brindlemoor::art {
namespace {

const Paint strapPaint{.patch = saddlePatches::strap, .slot = SaddleSlot};
const Paint metalPaint{.patch = saddlePatches::metal, .slot = SaddleSlot};

/// A strap that lies on a loft, between two places given as (along, around).
void addStrap(SkinBuilder& mesh, const Loft& on, Vec2 from, Vec2 to, float width, int steps) {
  // A coarser mesh cuts corners on the curved body, so the strap floats higher there: 0.005 at
  // detail 1, 0.01 at 0.5. Detail must not be 0.
  const float lift = 0.005f / mesh.detail;
  const auto pointAt = [&](Vec2 place) {
    // The point just ahead gives the strap's direction, so the two ends must differ. At the far
    // end it looks past `to`; on a strap that goes right round, 1.01 is the same place as 0.01.
    const Vec2 here = glm::mix(from, to, place.x), ahead = glm::mix(from, to, place.x + 0.01f);
    const Vec3 heading = on.at(ahead.x, ahead.y).position - on.at(here.x, here.y).position;
    SkinPoint point = on.at(here.x, here.y, lift);
    point.position += math::normalized(glm::cross(on.normal(here.x, here.y), heading)) * width * (place.y - 0.5f);
    return point;
  };
  mesh.sheet(pointAt, steps, 1, on.ring((from.x + to.x) / 2).centre, strapPaint);
}

/// A rounded pad across the back, `drop` of the way round on each side, its edges turned down to `edgeLift`.
void addPad(SkinBuilder& mesh, const Loft& trunk, Vec2 span, float drop, float edgeLift, float lift, Patch patch) {
  const auto pointAt = [&](Vec2 place) {
    const Vec2 square = place * 2.0f - 1.0f;
    // Each axis shrinks with the fourth power of the other, which rounds the corners but leaves
    // the middle of each edge in place: at a corner x falls to 0.95 and y to 0.84.
    const Vec2 rounded =
        square * glm::sqrt(1.0f - Vec2(0.1f, 0.3f) * glm::pow(glm::abs(Vec2(square.y, square.x)), Vec2(4)));
    const bool onEdge = std::max(std::abs(square.x), std::abs(square.y)) > 0.99f;
    // The outermost points alone take `edgeLift`. The leather's edge at 0.02 thus stays just above
    // the blanket's 0.018.
    return trunk.at(math::lerp(span.x, span.y, rounded.y * 0.5f + 0.5f), rounded.x * drop, onEdge ? edgeLift : lift);
  };
  mesh.sheet(pointAt, 14, 5, trunk.ring(span.x).centre, {.patch = patch, .slot = SaddleSlot});
}

void addStirrup(SkinBuilder& mesh, const Loft& trunk) {
  const Vec3 tread = saddlery::stirrup, eye = tread + Vec3(0, 0.13f, 0), across{0.055f, 0, 0};
  mesh.loft(Loft::tube({{trunk.at(5.9f, 0.1f, 0.04f).position, 0.018f, bone::body},
                        {trunk.at(5.9f, 0.2f, 0.045f).position, 0.018f, bone::body},
                        {eye, 0.018f, bone::body}},
                       math::right, 0.3f),
            4, 1.5f, strapPaint);
  // The iron starts and ends at the eye, which closes the loop.
  std::vector<Knot> iron;
  for (const Vec3& point :
       {eye, eye + across - 0.05f * math::up, tread + across, tread - across, eye - across - 0.05f * math::up, eye}) {
    iron.push_back({point, 0.009f, bone::body});
  }
  mesh.loft(Loft::tube(iron, math::forward, 2), 4, 1, metalPaint);
}

void addSaddle(SkinBuilder& mesh, const Anatomy& horse) {
  const Loft trunk = horse.trunkLoft();
  addPad(mesh, trunk, {4.0f, 6.85f}, 0.245f, 0.012f, 0.018f, saddlePatches::blanket);
  addPad(mesh, trunk, {4.75f, 6.55f}, 0.185f, 0.02f, 0.038f, saddlePatches::leather);
  std::array<Section, 7> seat{{{{-0.235f, 1.59f}, {-0.225f, 1.57f}, 0.01f},
                               {{-0.2f, 1.625f}, {-0.18f, 1.45f}, 0.125f},
                               {{-0.11f, 1.56f}, {-0.1f, 1.39f}, 0.18f},
                               {{0.05f, 1.53f}, {0.05f, 1.37f}, 0.17f},
                               {{0.17f, 1.56f}, {0.17f, 1.4f}, 0.135f},
                               {{0.255f, 1.635f}, {0.25f, 1.46f}, 0.085f},
                               {{0.295f, 1.59f}, {0.29f, 1.57f}, 0.01f}}};
  // The seat is drawn for a back 1.455 high; on a horse whose back is at 1.5 it is raised by
  // 0.045.
  const Vec2 lowered{0, horse.trunk[5].top.y - 1.455f};
  for (Section& section : seat) section.top += lowered, section.bottom += lowered;
  // Both corners of the seat's patch are this one point, so the seat shows an even leather without
  // a pattern.
  const Vec2 plainLeather = saddlePatches::leather.at({0.5f, 0.5f});
  mesh.loft(Loft::fromSections(seat, std::array<int, 1>{bone::body}), 10, 1.5f,
            {colors::white, {plainLeather, plainLeather}, SaddleSlot});
  if (mesh.detail < 0.5f) return;
  addStrap(mesh, trunk, {5.9f, 0.2f}, {5.9f, 0.8f}, 0.08f, 11);
  mesh.bothSides([&](int) { addStirrup(mesh, trunk); });
}

constexpr Vec2 bit{5.3f, 0.29f};

void addBridle(SkinBuilder& mesh, const Loft& head) {
  // Going from 0 to 1 takes the strap right round the head, and its ends meet at the top.
  addStrap(mesh, head, {4.75f, 0}, {4.75f, 1}, 0.026f, 14);
  addStrap(mesh, head, {1.6f, -0.24f}, {1.6f, 0.24f}, 0.022f, 8);
  mesh.bothSides([&](int) {
    addStrap(mesh, head, {1.45f, 0.225f}, bit, 0.022f, 9);
    for (const Vec2& stud : {bit, Vec2(1.6f, 0.228f)}) {
      mesh.ball(head.at(stud.x, stud.y, 0.004f).position, {0.009f, 0.02f, 0.02f}, bone::head, metalPaint, 6);
    }
  });
}

/// From the bit, in a slack curve beside the neck, to the rider's hands.
void addReins(SkinBuilder& mesh, const Loft& head) {
  const Vec3 mouth = head.at(bit.x, bit.y, 0.01f).position;
  mesh.bothSides([&](int) {
    const auto knot = [&](float t, Vec3 slack) {
      // The skin passes from head to body along the rein, so one end stays at the mouth and the
      // other with the rider when the head moves.
      return Knot{math::lerp(mouth, saddlery::rein, t) + slack, 0.01f, Skin(bone::head).blended(bone::body, t)};
    };
    mesh.loft(Loft::tube({knot(0, {}), knot(0.35f, {0.07f, -0.07f, 0}), knot(0.72f, {0.1f, -0.06f, 0}), knot(1, {})}),
              3, 2, strapPaint);
  });
}

}  // namespace

void addTack(SkinBuilder& mesh, const Anatomy& horse, Tack tack) {
  // These comparisons rely on the order of the Tack values. The saddle drops its own small parts
  // at low detail, and the reins are drawn even where the bridle is left out.
  if (tack >= Tack::Bridle && mesh.detail >= 0.5f) addBridle(mesh, horse.headLoft());
  if (tack >= Tack::Saddle) addSaddle(mesh, horse);
  if (tack >= Tack::Reins) addReins(mesh, horse.headLoft());
}

}  // namespace brindlemoor::art
