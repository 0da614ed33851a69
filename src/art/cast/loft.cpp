/*
 * Builds smooth surfaces from rows of oval rings and tells where a point, its normal and its skin
 * lie on them. Sections or knots are turned into rings once; after that `ring` interpolates
 * between them, and the normal and the surface point build on it. A loft must hold at least two
 * rings before it is asked for one. Places beyond either end are held to the end ring.
 */
#include "art/cast/loft.h"

namespace brindlemoor::art {
namespace {

template <class T>
T spline(T before, T from, T to, T after, float t) {
  // Each slope is half the step between a point's two neighbours, so the pieces join without a
  // kink. The curve meets `from` and `to` exactly but may swell between them: 0, 1, 1, 0 gives
  // 1.125 at t = 0.5.
  const T leaving = (to - before) * 0.5f, arriving = (after - from) * 0.5f, gap = to - from;
  return from + (leaving + (gap * 3.0f - leaving * 2.0f - arriving + (leaving + arriving - gap * 2.0f) * t) * t) * t;
}

}  // namespace

Skin Skin::along(std::span<const int> chain, float place) {
  // The chain needs at least one bone. Past its end both bones are the last one, so place 7 in a
  // chain of three gives simply the third.
  const int last = int(chain.size()) - 1, first = std::clamp(int(place), 0, last);
  return Skin(chain[first]).blended(chain[std::min(first + 1, last)], place - float(first));
}

Skin Skin::blended(const Skin& other, float share) const {
  share = math::clamp01(share);
  Skin mixed = *this;
  mixed.weights *= 1 - share;
  for (int i = 0; i < 4; ++i) {
    const float weight = other.weights[i] * share;
    if (weight <= 0) continue;
    int place = int(std::ranges::find(mixed.bones, other.bones[i]) - mixed.bones.begin());
    if (place == 4) {
      place = 0;
      // The lightest of the four slots makes way for the new bone, unless it outweighs the
      // newcomer, which is then dropped. Either loss is made good by the division at the end.
      for (int k = 1; k < 4; ++k) place = mixed.weights[k] < mixed.weights[place] ? k : place;
      if (mixed.weights[place] > weight) continue;
      mixed.bones[place] = other.bones[i];
      mixed.weights[place] = 0;
    }
    mixed.weights[place] += weight;
  }
  mixed.weights /= glm::dot(mixed.weights, Vec4(1));
  return mixed;
}

Vec3 Ring::point(float around) const {
  const float height = std::cos(2 * math::pi * around), width = std::sin(2 * math::pi * around);
  // With a pear of 0.5 the outline is 0.46 of `side` wide at 0.125 round and 0.96 at 0.375.
  return centre + top * height + side * (width * (1 - pear * height));
}

Loft Loft::fromSections(std::span<const Section> sections, std::span<const int> bones) {
  Loft loft;
  for (const Section& section : sections) {
    const Vec2 centre = (section.top + section.bottom) * 0.5f, top = section.top - centre;
    loft.rings.push_back({{section.x, centre.y, centre.x},
                          {0, top.y, top.x},
                          math::right * section.halfWidth,
                          Skin::along(bones, section.bone),
                          section.pear});
  }
  return loft;
}

Loft Loft::tube(const std::vector<Knot>& knots, Vec3 facing, float flatness) {
  Loft loft;
  for (std::size_t i = 0; i < knots.size(); ++i) {
    const Vec3 heading =
        math::normalized(knots[std::min(i + 1, knots.size() - 1)].centre - knots[i > 0 ? i - 1 : 0].centre);
    const Vec3 side = math::normalized(glm::cross(facing, heading));
    // Facing is carried on from knot to knot, which keeps the tube from twisting. It must not run
    // parallel to the heading, or no side can be found.
    facing = glm::cross(heading, side);
    const auto& [centre, radius, skin] = knots[i];
    loft.rings.push_back({centre, facing * radius * flatness, side * radius, skin});
  }
  return loft;
}

Ring Loft::ring(float along) const {
  // The last ring is reached as t = 1 on the last piece: with 7 rings, along 6 gives index 5.
  const int last = int(rings.size()) - 1, index = std::clamp(int(along), 0, last - 1);
  const float t = math::clamp01(along - float(index));
  const Ring &a = rings[std::max(index - 1, 0)], &b = rings[index];
  const Ring &c = rings[index + 1], &d = rings[std::min(index + 2, last)];
  return {spline(a.centre, b.centre, c.centre, d.centre, t), spline(a.top, b.top, c.top, d.top, t),
          spline(a.side, b.side, c.side, d.side, t), b.skin.blended(c.skin, t),
          spline(a.pear, b.pear, c.pear, d.pear, t)};
}

Vec3 Loft::normal(float along, float around) const {
  const Ring here = ring(along), before = ring(along - 0.05f), after = ring(along + 0.05f);
  const Vec3 lengthwise = after.point(around) - before.point(around);
  const Vec3 across = here.point(around + 0.01f) - here.point(around - 0.01f);
  const Vec3 normal = math::normalized(glm::cross(lengthwise * 100.0f, across * 100.0f));
  // Depending on how the rings run, the product may point inwards; the centre tells which way is
  // out.
  return glm::dot(normal, here.point(around) - here.centre) < 0 ? -normal : normal;
}

SkinPoint Loft::at(float along, float around, float lift) const {
  const Ring here = ring(along);
  return {here.point(around) + (lift != 0 ? normal(along, around) * lift : Vec3()), here.skin};
}

}  // namespace brindlemoor::art
