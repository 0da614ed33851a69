/*
 * Turns an animal's measurements into lofts for its mesh and a skeleton for its movement. The loft
 * methods tie cross-sections to bones by number, and `skeleton` creates the bones that those
 * numbers mean. Nothing but the enum in `bone` keeps the two in step, so the `rig.add` calls have
 * to follow its order, left before right.
 */
#include "art/cast/anatomy.h"

namespace brindlemoor::art {

Anatomy anatomyOf(Species species) {
  switch (species) {
    case Species::Goat: return goatAnatomy();
    case Species::Sheep: return sheepAnatomy();
    case Species::Wolf: return wolfAnatomy();
    case Species::Bear: return bearAnatomy();
    default: return horseAnatomy(species);
  }
}

// A section's own bone number is an index into this array, so 2 means the chest.
Loft Anatomy::trunkLoft() const {
  return Loft::fromSections(
      trunk, std::array<int, 6>{bone::hips, bone::body, bone::chest, bone::neck, bone::upperNeck, bone::head});
}

Loft Anatomy::headLoft() const { return Loft::fromSections(head, std::array<int, 1>{bone::head}); }
Loft Anatomy::jawLoft() const { return Loft::fromSections(jaw, std::array<int, 1>{bone::jaw}); }

Loft Anatomy::tailLoft() const {
  const std::array<int, 5> chain{bone::hips, bone::tail, bone::tail + 1, bone::tail + 2, bone::tail + 3};
  std::vector<Knot> knots;
  for (const auto& [at, radius] : tail) {
    // The size is read before the push, so the five knots pass 0.5 to 4.5 along the chain.
    knots.push_back({placed(at), radius, Skin::along(chain, float(knots.size()) + 0.5f)});
  }
  return Loft::tube(knots);
}

Loft Anatomy::legLoft(int foot) const {
  const int root = bone::leg(foot, 0);
  return Loft::fromSections(leg(foot).sections, std::array<int, 5>{isFore(foot) ? bone::chest : bone::hips, root,
                                                                   root + 1, root + 2, root + 3});
}

Loft Anatomy::earLoft(int side) const {
  std::vector<Knot> knots;
  // The first ring lies a fifth of the ear's length behind its base, where the blend's weight is 1
  // - 5 * 0.2 = 0; at the tip it is 6.
  for (const Vec2& step :
       {Vec2(-0.2f, 0.55f), {0.15f, 0.8f}, {0.45f, 1}, {ear.round ? 0.88f : 0.78f, 0.66f}, {1, 0.03f}}) {
    knots.push_back({ear.base + (ear.tip - ear.base) * step.x, ear.width * step.y,
                     Skin(bone::head).blended(bone::of(bone::ears, side), 1 + 5 * step.x)});
  }
  return Loft::tube(knots, ear.opening, 0.6f);
}

float Anatomy::bellyHeight() const {
  return std::ranges::min(trunk, {}, [](const Section& section) { return section.bottom.y; }).bottom.y;
}

float Anatomy::halfWidth() const { return std::ranges::max(trunk, {}, &Section::halfWidth).halfWidth; }

animation::Skeleton Anatomy::skeleton() const {
  animation::Skeleton rig;
  rig.add(animalBones::body, -1, placed(middle));
  rig.add("hips", bone::body, placed({0.4f * hind.joints[0].x, middle.y}));
  rig.add("chest", bone::body, placed({0.4f * fore.joints[0].x, middle.y}));
  rig.add("neck", bone::chest, placed(neck));
  rig.add("upper neck", bone::neck, placed(upperNeck));
  rig.add(animalBones::head, bone::upperNeck, placed(poll));
  // An animal without jaw sections gets this bone too, since leaving it out would shift the number
  // of each later one.
  rig.add("jaw", bone::head, placed(jaw.empty() ? poll : jaw.front().top));
  rig.add("lower mane", bone::neck, placed(neck));
  rig.add("upper mane", bone::upperNeck, placed(upperNeck));
  for (const float side : {-1.0f, 1.0f}) rig.add("ear", bone::head, ear.base * Vec3(side, 1, 1));
  const Vec3 rightEye = headLoft().at(eye.along, eye.around).position;
  for (const float side : {-1.0f, 1.0f}) rig.add("eye", bone::head, rightEye * Vec3(side, 1, 1));
  // The tail's fifth knot gets no bone; it only ends the loft.
  for (int i = 0; i < bone::tailCount; ++i) rig.add("tail", i ? bone::tail + i - 1 : bone::hips, placed(tail[i].at));
  for (int foot = 0; foot < 4; ++foot) {
    int parent = isFore(foot) ? bone::chest : bone::hips;
    // Each joint hangs from the one before it, as the result of `add` becomes the next parent.
    for (const Vec2& joint : leg(foot).joints) parent = rig.add("leg", parent, placed(joint, toe(foot).x));
  }
  return rig;
}

}  // namespace brindlemoor::art
