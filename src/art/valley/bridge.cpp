/*
 * Builds a stone bridge around a deck and the solids that stand for its parapets. The deck's
 * profile holds points whose x is the way along the bridge (z in the model) and whose y is the
 * height, and it must run towards growing z. `drawBridge` paves the deck and draws one side, which
 * is mirrored for the other. Parapets cover all but the first and last spans of the profile, and
 * the solids follow the same spans and edge line.
 */
#include "art/valley/bridge.h"

namespace brindlemoor::art {
namespace {

constexpr float parapetHeight = 0.95f, parapetThickness = 0.6f;
constexpr float archReach = 5.6f, archFoot = waterSurface - 0.4f, footing = -2.2f;
constexpr Color masonry = Color::hex(0xc4bba8);

Vec3 edgePoint(const Deck& deck, std::size_t index) {
  // The middle line of the parapet on the +x side; callers flip x for the other.
  return {(deck.width + parapetThickness) / 2, deck.profile[index].y, deck.profile[index].x};
}

float deckHeight(const Deck& deck, float z) {
  // The query wants a point placed by the deck's pose, so the local one is converted first.
  return deck.heightAt(deck.pose.position + deck.pose.rotation * Vec3(0, 0, z)).value_or(0);
}

/// One side: the wall from the water up to the coping, and its half of the vault.
void drawSide(MeshBuilder& mesh, const Deck& deck, Lod lod) {
  const float outer = deck.width / 2 + parapetThickness, inner = deck.width / 2;
  // The second point from the end, so the parapet stops one span short of it. The crown of the
  // arch keeps 0.55 of masonry under the deck.
  const float reach = deck.profile[deck.profile.size() - 2].x, crown = deckHeight(deck, 0) - 0.55f;
  const auto underside = [&](float z) {
    const float across = std::abs(z) / archReach;
    // Half an ellipse: at 0.6 of the reach it still stands at 0.8 of the rise. The slack of 0.01
    // keeps rounding from dropping the arch's own foot to the footing, and the `max` keeps the
    // root real.
    return across > 1.01f ? footing : math::lerp(archFoot, crown, std::sqrt(std::max(0.0f, 1 - across * across)));
  };
  std::vector<float> cuts{-reach, -(reach + archReach) / 2};
  // Even angles put the cuts close together near the feet, where the arch is steep: 0.27 apart
  // there, 1.73 at the crown. The list must stay in rising order.
  for (float angle = 0; angle <= 180; angle += 18) cuts.push_back(-archReach * std::cos(math::radians(angle)));
  cuts.insert(cuts.end(), {(reach + archReach) / 2, reach});

  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const Vec3 lowA{outer, underside(cuts[i - 1]), cuts[i - 1]}, lowB{outer, underside(cuts[i]), cuts[i]};
    const Vec3 topA{outer, deckHeight(deck, lowA.z) + parapetHeight, lowA.z};
    const Vec3 topB{outer, deckHeight(deck, lowB.z) + parapetHeight, lowB.z};
    // `in` leads to the inner face, `drop` to 0.1 below the deck so that no gap shows, and
    // `toMiddle` to x = 0, where the two halves of the vault meet.
    const Vec3 in{inner - outer, 0, 0}, drop{0, -parapetHeight - 0.1f, 0}, toMiddle{-outer, 0, 0};
    mesh.quad(lowA, topA, topB, lowB, masonry);
    mesh.quad(topA + in + drop, topB + in + drop, topB + in, topA + in, masonry);
    mesh.quad(lowA, lowB, lowB + toMiddle, lowA + toMiddle, palette::darkStone);
    if (lod == Lod::Far) {
      // From afar a flat top replaces the coping, and the arch stones are left out.
      mesh.quad(topA, topA + in, topB + in, topB, masonry);
      continue;
    }
    mesh.beam(topA + in / 2.0f, topB + in / 2.0f, {parapetThickness + 0.2f, 0.2f}, palette::cream.shaded(0.92f));
    // Only spans within the arch get stones, in alternating shades.
    if (std::max(std::abs(lowA.z), std::abs(lowB.z)) < archReach + 0.1f) {
      mesh.beam(lowA + math::up * 0.2f, lowB + math::up * 0.2f, {0.2f, 0.55f},
                palette::stone.shaded(i % 2 ? 1 : 0.86f));
    }
  }
  for (const float end : {-reach, reach}) {
    const Vec3 foot{inner + parapetThickness / 2, footing, end};
    // Rises 1.45 above the deck, half a unit more than the parapet.
    const float height = deckHeight(deck, end) + 1.45f - footing;
    mesh.block(foot, {1, height, 1}, masonry.shaded(0.94f));
    if (lod == Lod::Near) mesh.lathe(foot + math::up * height, {{0, 0}, {0.85f, 0}, {0, 0.5f}}, palette::cream, 4);
  }
}

}  // namespace

void drawBridge(MeshBuilder& mesh, const Deck& deck, Lod lod) {
  // Up close each span is laid with 15 slabs; from afar it is a single quad.
  const int across = lod == Lod::Near ? 5 : 1, along = lod == Lod::Near ? 3 : 1;
  const float slab = deck.width / float(across);
  mesh.grain = 0.045f;
  for (std::size_t i = 1; i < deck.profile.size(); ++i) {
    const auto corner = [&](int column, int row) {
      const Vec2 point = math::lerp(deck.profile[i - 1], deck.profile[i], float(row) / float(along));
      return Vec3(slab * float(column) - deck.width / 2, point.y, point.x);
    };
    for (int row = 0; row < along; ++row) {
      for (int column = 0; column < across; ++column) {
        mesh.quad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                  masonry.shaded(0.95f));
      }
    }
  }
  mesh.mirrored([&] {
    drawSide(mesh, deck, lod);
    // The two end spans have no parapet, so a plain skirt 2 deep closes the deck's edge there.
    for (const std::size_t i : {std::size_t(1), deck.profile.size() - 1}) {
      const Vec3 in{parapetThickness / 2, 0, 0}, from = edgePoint(deck, i - 1) - in, to = edgePoint(deck, i) - in;
      mesh.quad(from - math::up * 2.0f, from, to, to - math::up * 2.0f, masonry);
    }
  });
  mesh.grain = 0;
}

Solids parapetSolids(const Deck& deck) {
  // Higher than it looks, so that no jump ends on top of it.
  constexpr float depth = 2.5f, height = 1.8f;
  Solids solids;
  // Five profile points give two solids on each side, for the spans between the second and fourth
  // points.
  for (std::size_t i = 2; i + 1 < deck.profile.size(); ++i) {
    for (const Vec3& side : {Vec3(1, 1, 1), Vec3(-1, 1, 1)}) {
      const Vec3 from = edgePoint(deck, i - 1) * side, to = edgePoint(deck, i) * side;
      const Vec3 middle = (from + to) / 2.0f - math::up * depth;
      // The extra 0.6 makes neighbours overlap, so there is no gap where the slope changes.
      solids.push_back(solidBlock(middle, {parapetThickness, depth + height, to.z - from.z + 0.6f}));
    }
  }
  return solids;
}

}  // namespace brindlemoor::art
