#pragma once

#include <vector>

#include "art/cast/animals.h"
#include "art/cast/loft.h"
#include "platform/animation/skeleton.h"

namespace brindlemoor::art {

/// The bones that all four-legged animals have.
namespace bone {
enum : int {
  body,
  hips,
  chest,
  neck,
  upperNeck,
  head,
  jaw,
  lowerMane,
  upperMane,
  ears,
  eyes = ears + 2,
  tail = eyes + 2
};
inline constexpr int tailCount = 4;
/// A leg has a root (shoulder blade or hip), an upper (elbow or stifle), a middle (knee or hock) and an end joint.
constexpr int leg(int foot, int joint) { return tail + tailCount + 4 * foot + joint; }
/// Of a pair such as `ears`, the one on the right (`side` 1) or on the left (-1).
constexpr int of(int pair, int side) { return pair + (side > 0); }
}  // namespace bone

/// Feet count as the animator's footfalls do.
enum Foot { LeftFore, RightFore, LeftHind, RightHind };
constexpr bool isFore(int foot) { return foot < LeftHind; }
constexpr int sideOf(int foot) { return foot % 2 ? 1 : -1; }

/// The measurements of one kind of animal, in metres. Side-view points are (z, y); pairs are given for the right.
struct Anatomy {
  struct Leg {
    std::vector<Section> sections;  ///< Bones: trunk 0, root 1, upper 2, middle 3, end 4.
    std::array<Vec2, 4> joints;
    float x;
    Vec2 foot;  ///< The middle of its sole along z, and the sole's radius.
  };
  struct Ear {
    Vec3 base, tip;
    float width;
    Vec3 opening;
    bool round = false;
  };
  struct Eye {
    float along, around;  ///< On the head.
    float radius;
    Color iris;
    float frown = 0;  ///< How far its lid slants down towards the nose.
  };
  struct TailKnot {
    Vec2 at;
    float radius;
  };

  std::vector<Section> trunk;  ///< From rump to poll. Bones: hips 0, body 1, chest 2, neck 3 and 4, head 5.
  std::vector<Section> head;
  std::vector<Section> jaw;  ///< Only for those that open their mouths wide.
  Leg fore, hind;
  Vec2 middle, neck, upperNeck, poll;  ///< Joints.
  std::array<TailKnot, bone::tailCount + 1> tail;
  Ear ear;
  Eye eye;
  float hoofHeight = 0;  ///< 0 for paws.
  Color footColor;
  float grazingNeck, grazingHead;  ///< Degrees that bring its mouth to the ground.

  Loft trunkLoft() const;
  Loft headLoft() const;
  Loft jawLoft() const;
  Loft tailLoft() const;
  /// These are all on the right; `foot` and `side` choose the bones.
  Loft legLoft(int foot) const;
  Loft earLoft(int side) const;

  const Leg& leg(int foot) const { return isFore(foot) ? fore : hind; }
  /// Where the tip of a foot meets the ground.
  Vec3 toe(int foot) const { return {leg(foot).x * float(sideOf(foot)), 0, leg(foot).foot.x + leg(foot).foot.y}; }
  /// The length of its legs against the stallion's; movements are scaled by it.
  float size() const { return hind.joints[0].y / 1.28f; }
  float bellyHeight() const;
  float halfWidth() const;
  animation::Skeleton skeleton() const;
};

constexpr bool isHorse(Species species) { return species <= Species::Foal; }

Anatomy anatomyOf(Species species);
Anatomy horseAnatomy(Species species);
Anatomy goatAnatomy();
Anatomy sheepAnatomy();
Anatomy wolfAnatomy();
Anatomy bearAnatomy();

/// A side-view point in space.
inline Vec3 placed(Vec2 point, float x = 0) { return {x, point.y, point.x}; }

}  // namespace brindlemoor::art
