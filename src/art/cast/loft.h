#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/math.h"

namespace brindlemoor::art {

/// The bones that a point of skin follows, with shares that add up to 1.
struct Skin {
  Skin(int bone = 0) : bones{std::uint8_t(bone)} {}
  /// Between two neighbours in a row of bones: 1.5 is half the second and half the third.
  static Skin along(std::span<const int> chain, float place);
  Skin blended(const Skin& other, float share) const;

  std::array<std::uint8_t, 4> bones;
  Vec4 weights{1, 0, 0, 0};
};

struct SkinPoint {
  Vec3 position;
  Skin skin;
};

/// An oval cross-section.
struct Ring {
  Vec3 centre;
  Vec3 top;   ///< From the centre to the point where `around` is 0.
  Vec3 side;  ///< From the centre to the point where `around` is 0.25.
  Skin skin;
  float pear = 0;  ///< Up to about 0.5: narrower at the top and wider opposite; negative for the reverse.

  Vec3 point(float around) const;
};

/// A ring as it is drawn in a side view: two opposite points of the outline as (z, y), and the half-width across x.
struct Section {
  Vec2 top, bottom;
  float halfWidth;
  float bone = 0;  ///< A place in the loft's row of bones; see `Skin::along`.
  float pear = 0;
  float x = 0;
};

/// A point on the middle line of a tube.
struct Knot {
  Vec3 centre;
  float radius;
  Skin skin;
};

/// A smooth surface through a row of rings. `along` counts rings from 0; `around` goes once round in 0..1.
struct Loft {
  static Loft fromSections(std::span<const Section> sections, std::span<const int> bones);
  /// A horn, a strap, a lock of hair. Its thickness towards `facing` is `flatness` times its width.
  static Loft tube(const std::vector<Knot>& knots, Vec3 facing = math::right, float flatness = 1);

  /// The `along` of the last ring.
  float end() const { return float(rings.size() - 1); }
  Ring ring(float along) const;
  Vec3 normal(float along, float around) const;
  /// A point of the surface, or one that floats `lift` above it.
  SkinPoint at(float along, float around, float lift = 0) const;

  std::vector<Ring> rings;
};

}  // namespace brindlemoor::art
