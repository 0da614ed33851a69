/*
 * Describes the horses by one lifelike set of measurements, reshaped for the mare, the foal and
 * the remaining case. Body, legs and tail go through one mapping and the head through another that
 * is anchored at the poll, so joints move along with the skin around them. The reshaping works in
 * place on its own copy, and several old values have to be read before the steps that overwrite
 * them.
 */
#include "art/cast/anatomy.h"

namespace brindlemoor::art {
namespace {

// Points in the side view are (forward, up), while the ear has sideways, up, forward. The order of
// the entries matters: reshaped takes the first of the tail as its root and the last of the head
// as the muzzle.
Anatomy lifelikeHorse() {
  return {
      .trunk = {{{-0.825f, 1.29f}, {-0.825f, 1.25f}, 0.004f, 0},
                {{-0.785f, 1.42f}, {-0.785f, 1.10f}, 0.15f, 0},
                {{-0.66f, 1.51f}, {-0.66f, 1.02f}, 0.245f, 0},
                {{-0.46f, 1.545f}, {-0.46f, 0.99f}, 0.28f, 0},
                {{-0.24f, 1.50f}, {-0.24f, 0.94f}, 0.275f, 0.5f, 0.08f},
                {{-0.02f, 1.455f}, {0.00f, 0.865f}, 0.29f, 1, 0.12f},
                {{0.18f, 1.48f}, {0.24f, 0.84f}, 0.275f, 1.3f, 0.2f},
                {{0.33f, 1.56f}, {0.48f, 0.86f}, 0.245f, 2, 0.32f},
                {{0.43f, 1.66f}, {0.71f, 0.98f}, 0.215f, 2.25f, 0.38f},
                {{0.53f, 1.79f}, {0.815f, 1.22f}, 0.18f, 2.75f, 0.3f},
                {{0.66f, 1.94f}, {0.865f, 1.45f}, 0.14f, 3.3f, 0.15f},
                {{0.83f, 2.06f}, {0.935f, 1.65f}, 0.113f, 3.9f, 0.05f},
                {{1.01f, 2.11f}, {1.02f, 1.78f}, 0.098f, 4.5f},
                {{1.15f, 2.07f}, {1.12f, 1.85f}, 0.06f, 5}},
      .head = {{{1.05f, 2.05f}, {1.03f, 2.00f}, 0.01f},
               {{1.16f, 2.105f}, {1.01f, 1.87f}, 0.098f},
               {{1.275f, 2.025f}, {1.05f, 1.755f}, 0.128f, 0, -0.15f},
               {{1.35f, 1.915f}, {1.145f, 1.675f}, 0.118f, 0, -0.22f},
               {{1.40f, 1.815f}, {1.26f, 1.655f}, 0.086f, 0, -0.15f},
               {{1.46f, 1.725f}, {1.33f, 1.595f}, 0.073f},
               {{1.525f, 1.655f}, {1.37f, 1.535f}, 0.082f},
               {{1.54f, 1.58f}, {1.425f, 1.505f}, 0.068f},
               {{1.502f, 1.528f}, {1.496f, 1.524f}, 0.004f}},
      .fore = {{{{0.50f, 1.47f}, {0.42f, 1.47f}, 0.03f, 0, 0, 0.07f},
                {{0.66f, 1.29f}, {0.33f, 1.29f}, 0.092f, 0.4f, 0, 0.135f},
                {{0.70f, 1.11f}, {0.32f, 1.08f}, 0.115f, 0.8f, 0, 0.15f},
                {{0.65f, 0.93f}, {0.355f, 0.91f}, 0.098f, 1.5f, 0, 0.16f},
                {{0.59f, 0.76f}, {0.405f, 0.76f}, 0.073f, 2, 0, 0.157f},
                {{0.552f, 0.58f}, {0.442f, 0.58f}, 0.048f, 2, 0, 0.15f},
                {{0.565f, 0.49f}, {0.437f, 0.49f}, 0.057f, 2.5f, 0, 0.15f},
                {{0.54f, 0.40f}, {0.452f, 0.40f}, 0.04f, 3, 0, 0.15f},
                {{0.535f, 0.25f}, {0.45f, 0.25f}, 0.038f, 3, 0, 0.15f},
                {{0.552f, 0.175f}, {0.432f, 0.16f}, 0.053f, 3.5f, 0, 0.15f},
                {{0.562f, 0.125f}, {0.457f, 0.105f}, 0.048f, 4, 0, 0.15f},
                {{0.595f, 0.08f}, {0.455f, 0.06f}, 0.064f, 4, 0, 0.15f}},
               {{{0.47f, 1.35f}, {0.48f, 0.92f}, {0.5f, 0.49f}, {0.492f, 0.165f}}},
               0.15f,
               {0.543f, 0.082f}},
      .hind = {{{{-0.46f, 1.49f}, {-0.60f, 1.47f}, 0.04f, 0, 0, 0.08f},
                {{-0.29f, 1.37f}, {-0.775f, 1.37f}, 0.125f, 0.3f, 0, 0.135f},
                {{-0.25f, 1.17f}, {-0.815f, 1.19f}, 0.155f, 0.8f, 0, 0.15f},
                {{-0.32f, 0.96f}, {-0.78f, 1.00f}, 0.132f, 1.3f, 0, 0.165f},
                {{-0.465f, 0.785f}, {-0.725f, 0.83f}, 0.086f, 1.9f, 0, 0.17f},
                {{-0.60f, 0.635f}, {-0.745f, 0.675f}, 0.052f, 2, 0, 0.165f},
                {{-0.622f, 0.545f}, {-0.78f, 0.585f}, 0.059f, 2.5f, 0, 0.165f},
                {{-0.65f, 0.44f}, {-0.752f, 0.445f}, 0.042f, 3, 0, 0.165f},
                {{-0.65f, 0.25f}, {-0.738f, 0.25f}, 0.039f, 3, 0, 0.165f},
                {{-0.63f, 0.175f}, {-0.752f, 0.16f}, 0.053f, 3.5f, 0, 0.165f},
                {{-0.62f, 0.125f}, {-0.725f, 0.105f}, 0.048f, 4, 0, 0.165f},
                {{-0.587f, 0.08f}, {-0.727f, 0.06f}, 0.063f, 4, 0, 0.165f}},
               {{{-0.54f, 1.28f}, {-0.50f, 0.95f}, {-0.7f, 0.56f}, {-0.69f, 0.165f}}},
               0.165f,
               {-0.639f, 0.08f}},
      .middle = {0, 1.2f},
      .neck = {0.56f, 1.36f},
      .upperNeck = {0.8f, 1.75f},
      .poll = {1.08f, 1.98f},
      .tail = {{{{-0.73f, 1.44f}, 0.045f},
                {{-0.93f, 1.41f}, 0.065f},
                {{-1.03f, 1.15f}, 0.1f},
                {{-1.04f, 0.83f}, 0.095f},
                {{-1.06f, 0.48f}, 0.005f}}},
      .ear = {{0.068f, 2.07f, 1.115f}, {0.105f, 2.265f, 1.15f}, 0.042f, {0.6f, 0, 1}},
      .eye = {2.5f, 0.148f, 0.031f, Color::hex(0x7a421c)},
      .hoofHeight = 0.085f,
      .footColor = Color::hex(0x4f4138),
      .grazingNeck = 93,
      .grazingHead = -81,
  };
}

/// How one of the cast differs from that. All have larger heads than life, as in a picture book.
struct Proportions {
  // Like the other fields this is a factor, and 1 leaves the measure as it is.
  float legs;     ///< Height below the belly.
  Vec3 trunk;     ///< Width, depth and length.
  float neck;     ///< Length.
  float slender;  ///< Thickness of the legs.
  float head;
  float muzzle;  ///< Length of the head against its depth.
  float tail;
};

// The belly height and the old poll are taken first, because the steps below move the points they
// come from.
Anatomy reshaped(Anatomy horse, const Proportions& by) {
  const float belly = horse.bellyHeight();
  const Vec2 withers{0.45f, 1.5f}, oldPoll = horse.poll, neckLine = glm::normalize(oldPoll - withers);
  const auto onBody = [&](Vec2& point) {
    // Points past the withers are drawn back along the neck by a share of their distance. The poll
    // lies about 0.79 along, so a neck of 0.95 brings it back by 0.04. Points behind the withers
    // stay.
    point -= neckLine * std::max(0.0f, glm::dot(point - withers, neckLine)) * (1 - by.neck);
    // Heights below the belly scale with the legs and those above with the trunk's depth, so the
    // ground stays at 0 and the halves meet. With a belly at 0.9, factors of 0.76 and 0.6 take a
    // height of 1.5 to 0.684 + 0.36 = 1.044.
    point = {point.x * by.trunk.z, std::min(point.y, belly) * by.legs + std::max(point.y - belly, 0.0f) * by.trunk.y};
  };
  for (Vec2* joint : {&horse.middle, &horse.neck, &horse.upperNeck, &horse.poll}) onBody(*joint);
  for (Section& section : horse.trunk) {
    onBody(section.top), onBody(section.bottom);
    section.halfWidth *= by.trunk.x;
  }
  for (Anatomy::Leg* leg : {&horse.fore, &horse.hind}) {
    for (Section& section : leg->sections) {
      onBody(section.top), onBody(section.bottom);
      // Sections high on the leg merge with the body and follow its width; from 1.8 down they
      // follow the leg's own thickness. In the foreleg the section at 1.5 still goes with the
      // trunk and the one at 2 does not.
      section.halfWidth *= section.bone < 1.8f ? by.trunk.x : by.slender;
      section.x *= by.trunk.x;
    }
    std::ranges::for_each(leg->joints, onBody);
    leg->x *= by.trunk.x;
    leg->foot *= Vec2(by.trunk.z, by.slender);
  }
  // A copy, since the loop's first step moves the root itself.
  const Vec2 dock = horse.tail[0].at;
  for (auto& [at, radius] : horse.tail) {
    // The tail is stretched from its root while still in the old measures, then mapped like the
    // body. At 0.5 the tip hangs 0.48 below the root instead of 0.96, before that mapping. The
    // assignment yields `at` itself, so onBody changes the stored point.
    onBody(at = dock + (at - dock) * Vec2(1, by.tail));
    radius *= by.slender;
  }

  // The direction has to be found before the loop below rewrites the head, and from the old poll,
  // as the head is still in old measures.
  const Vec2 face = glm::normalize(horse.head.back().top - oldPoll);
  const auto onHead = [&](Vec2 point) {
    const Vec2 offset = point - oldPoll;
    // The first 0.2 along the face keeps its length and just the rest is shortened. With a muzzle
    // of 0.7 and a head of 0.8, a point 0.6 along goes to 0.48 and then to 0.384 from the new
    // poll.
    return horse.poll + (offset - face * std::max(0.0f, glm::dot(offset, face) - 0.2f) * (1 - by.muzzle)) * by.head;
  };
  for (Section& section : horse.head) {
    // Widths scale with the head, while `pear` is carried over unscaled.
    section = {onHead(section.top), onHead(section.bottom), section.halfWidth * by.head, 0, section.pear};
  }
  // The ear's points are turned into the side view for the mapping and back again, with the
  // sideways part scaled separately.
  for (Vec3* point : {&horse.ear.base, &horse.ear.tip})
    *point = placed(onHead({point->z, point->y}), point->x * by.head);
  horse.ear.width *= by.head;
  horse.hoofHeight *= by.legs;
  // Legs that are long for the depth of the trunk need a deeper bend to graze: the foal gets 60 *
  // (0.76 - 0.6) = 9.6 degrees more, or 102.6.
  horse.grazingNeck += 60 * (by.legs - by.trunk.y);
  return horse;
}

}  // namespace

Anatomy horseAnatomy(Species species) {
  if (species == Species::Mare)
    return reshaped(lifelikeHorse(), {0.97f, {0.93f, 0.95f, 0.96f}, 1, 0.92f, 1.02f, 0.96f, 1.05f});
  if (species == Species::Foal)
    return reshaped(lifelikeHorse(), {0.76f, {0.6f, 0.6f, 0.58f}, 0.95f, 0.7f, 0.8f, 0.7f, 0.5f});
  // Reached by whatever is neither mare nor foal: a broader trunk, thicker legs and a larger head
  // on otherwise lifelike lengths, but for a slightly shorter muzzle.
  return reshaped(lifelikeHorse(), {1, {1.07f, 1, 1}, 1, 1.06f, 1.09f, 0.98f, 1});
}

}  // namespace brindlemoor::art
