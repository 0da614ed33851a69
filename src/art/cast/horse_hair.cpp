/*
 * Grows a horse's mane, forelock and tail on the lofts that its anatomy supplies. A lock is a row
 * of knots placed near the surface of the trunk, head or tail, then turned into a tube and added
 * to the mesh. One random generator passes from the mane to the forelock to the tail, so the order
 * of the calls and the number of draws in each decide how the later hair looks. Detail below 0.5
 * leaves out the separate locks and keeps a wider crest and the tail's core.
 */
#include "art/cast/animal_mesh.h"
#include "platform/math/random.h"

namespace brindlemoor::art {
namespace {

/// Rings of the trunk between which the mane grows.
constexpr float withers = 7.5f, poll = 12.45f;

/// Each lock shows another strip of the hair's texture.
Paint hairPaint(Slot slot, math::Random& random) {
  // The strip is 0.38 wide and starts at 0.6 at most, so it ends by 0.98 and keeps the same margin
  // as the other edges.
  const float strip = random.range(0.02f, 0.6f);
  return {colors::white.shaded(random.range(0.92f, 1.0f)), {{strip, 0.02f}, {strip + 0.38f, 0.98f}}, slot};
}

/// The width of a lock from root to tip.
constexpr std::array lockShape{0.7f, 1.0f, 1.0f, 0.72f, 0.0f};

/// Locks that fall down one side of the neck, each over the next.
void addManeSide(SkinBuilder& mesh, const Anatomy& horse, float side, float length, math::Random& random) {
  const Loft trunk = horse.trunkLoft();
  const int locks = mesh.detail < 0.5f ? 0 : mesh.detail < 1 ? 6 : 9;
  // Fewer locks are made wider to cover the same neck: 0.082 of the horse's size for 9 locks,
  // 0.123 for 6. The max avoids a division by zero when there are none.
  const float width = 0.74f * horse.size() / float(std::max(locks, 1));
  for (int lock = 0; lock < locks; ++lock) {
    const float place = float(lock) / float(locks - 1), root = math::lerp(withers, poll, place);
    const float fall =
        length * math::lerp(0.19f, 0.33f, std::sqrt(place)) * (lock % 2 ? 0.84f : 1) * random.range(0.94f, 1.08f);
    // A root up to 9.5 uses the lower bone alone and one from 11 on the upper; at 10.25 they share
    // equally.
    const Skin loose = Skin(bone::lowerMane).blended(bone::upperMane, (root - 9.5f) / 1.5f);
    std::vector<Knot> knots;
    for (const float shape : lockShape) {
      const float t = float(knots.size()) / 4;
      const float drift = 0.55f * t + 0.6f * t * t * t + 0.17f * std::sin(7 * t);
      const float lift = (0.016f + 0.022f * std::sin(math::pi * t) + 0.008f * float(lock % 2)) * horse.size();
      // At t = 0 the lock starts 0.015 beyond the crest on the other side, so the roots of the two
      // sides overlap.
      const SkinPoint point = trunk.at(root - length * drift * (0.4f + 0.6f * place), side * (fall * t - 0.015f), lift);
      // The root follows the trunk's own skin. The tip gives at most 0.6 of itself to the mane
      // bones, and less near the withers.
      knots.push_back(
          {point.position, width * shape, point.skin.blended(loose, 0.6f * t * math::smoothStep(0, 0.3f, place))});
    }
    mesh.loft(Loft::tube(knots, trunk.normal(root, side * 0.04f), 0.26f), 4, 1.5f, hairPaint(ManeSlot, random));
  }
}

/// The thick hair along the crest, which shows between the locks and stands in for them from afar.
void addCrest(SkinBuilder& mesh, const Anatomy& horse, float length) {
  const Loft trunk = horse.trunkLoft();
  const float fall = length * (mesh.detail < 0.5f ? 0.2f : 0.13f);
  const auto pointAt = [&](Vec2 place) {
    // At the withers end the width and the ridge shrink to about 4 percent, so the crest rises out
    // of the coat without a step.
    const float across = 2 * place.x - 1, grown = math::smoothStep(-0.02f, 0.15f, place.y);
    const float lift = 0.006f / mesh.detail + 0.032f * grown * (1 - std::abs(across));
    return trunk.at(math::lerp(withers - 0.4f, poll + 0.35f, place.y), across * fall * grown, lift);
  };
  mesh.sheet(pointAt, 4, 11, placed(horse.upperNeck - Vec2(0, 0.3f)),
             {.patch = {{0.05f, 0.1f}, {0.9f, 0.35f}}, .slot = ManeSlot});
}

void addForelock(SkinBuilder& mesh, const Anatomy& horse, float length, math::Random& random) {
  const Loft head = horse.headLoft();
  for (const float sweep : {-0.075f, 0.085f, 0.015f}) {
    std::vector<Knot> knots;
    for (const float shape : lockShape) {
      const float t = float(knots.size()) / 4, reach = length * (1.75f - 4 * std::abs(sweep));
      const float lift = 0.012f + 0.022f * std::sin(math::pi * t);
      knots.push_back({head.at(0.8f + reach * t, sweep * t, lift).position, 0.047f * horse.size() * shape, bone::head});
    }
    mesh.loft(Loft::tube(knots, math::up, 0.45f), 4, 1.25f, hairPaint(ManeSlot, random));
  }
}

/// A full core, with locks that wind round it and part from it towards their tips.
void addTail(SkinBuilder& mesh, const Anatomy& horse, math::Random& random) {
  const Loft core = horse.tailLoft();
  mesh.loft(core, 6, 2, {.patch = {{0.02f, 0.02f}, {0.98f, 0.98f}}, .slot = TailSlot});
  const int locks = mesh.detail < 0.5f ? 0 : 6;
  for (int lock = 0; lock < locks; ++lock) {
    // Even 0.97 times 1.02 is below 1, so no lock runs past the core's last ring.
    const float end = core.end() * (lock % 2 ? 0.8f : 0.97f) * random.range(0.94f, 1.02f);
    std::vector<Knot> knots;
    for (const float shape : {0.3f, 0.7f, 1.0f, 1.0f, 0.75f, 0.0f}) {
      const float t = float(knots.size()) / 5;
      const Ring ring = core.ring(math::lerp(0.5f, end, t));
      const Vec3 outward = math::normalized(ring.point(float(lock) / float(locks) + 0.12f * t) - ring.centre);
      const float spread = 0.025f + 0.085f * math::smoothStep(0, 0.7f, t) - 0.02f * std::sin(8 * t + float(lock)) * t;
      knots.push_back({ring.centre + outward * spread * horse.size(), 0.062f * horse.size() * shape, ring.skin});
    }
    mesh.loft(Loft::tube(knots), 4, 1.4f, hairPaint(TailSlot, random));
  }
}

}  // namespace

void addHorseHair(SkinBuilder& mesh, const Anatomy& horse, Species species) {
  // The fixed seed gives the same hair each time for the same horse and detail.
  math::Random random(3);
  const float length = species == Species::Foal ? 0.5f : species == Species::Mare ? 1.12f : 1;
  addCrest(mesh, horse, length);
  addManeSide(mesh, horse, 1, length, random);
  addManeSide(mesh, horse, -1, 0.88f * length, random);
  if (mesh.detail >= 0.5f) addForelock(mesh, horse, std::max(length, 0.8f), random);
  addTail(mesh, horse, random);
}

}  // namespace brindlemoor::art
