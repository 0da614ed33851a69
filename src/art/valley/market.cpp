/*
 * Builds the market: a ring of stalls that face inwards, and just inside it a ring of poles with
 * strings of flags between them. drawMarket makes the mesh for either level of detail, while
 * marketKind gives the solids for the same stalls and poles. Both use the same yaws and radii, but
 * the measures of a stall are written out in each, so a change to a drawn part has to be carried
 * over to stallSolids.
 */
#include "art/valley/structures.h"

namespace brindlemoor::art {
namespace {

// The ring is open at the front and on the right, where lanes come in.
constexpr float stallYaws[] = {44, 137, 180, 223, 270, 316}, stallRadius = 15.5f;
// The yaws rise all the way round, as drawMarket strings flags from each pole to the next. Their
// number must stay even for the strings across the middle.
constexpr float poleYaws[] = {23, 66, 114, 159, 201, 246, 294, 337}, poleRadius = 14, poleHeight = 6.2f;
// Indexed by stall without wrapping, so it needs at least as many colours as there are stallYaws.
constexpr Color gay[] = {palette::red, palette::blue, palette::orange, palette::green, palette::pink, palette::purple};

void drawAwning(MeshBuilder& mesh, Color color, Lod lod) {
  // An odd number gives both outer stripes the stall's own colour.
  const int stripes = lod == Lod::Near ? 7 : 3;
  for (int i = 0; i < stripes; ++i) {
    const float left = -2.3f + 4.6f * float(i) / float(stripes), right = left + 4.6f / float(stripes);
    const Color stripe = i % 2 ? palette::white : color;
    for (const float z : {-1.7f, 1.7f}) {
      mesh.sheet({{left, 2.6f, z}, {left, 3.6f, 0}, {right, 3.6f, 0}, {right, 2.6f, z}}, stripe);
      if (lod == Lod::Near) mesh.sheet({{left, 2.6f, z}, {right, 2.6f, z}, {(left + right) / 2, 2.25f, z}}, stripe);
    }
  }
}

void drawStall(MeshBuilder& mesh, int index, Lod lod) {
  drawAwning(mesh, gay[index], lod);
  // Sunk 0.3 into the ground, which puts its top at 1.25 - 0.3 = 0.95, where the crates stand.
  mesh.block({0, -0.3f, 0.6f}, {4, 1.25f, 1.3f}, palette::lightWood);
  mesh.mirrored([&] {
    for (const float z : {-1.3f, 1.3f}) mesh.lathe({2.05f, -0.3f, z}, {{0.1f, 0}, {0.1f, 3.15f}}, palette::darkWood, 3);
  });
  if (lod == Lod::Far) return;
  mesh.panel({0, 0.62f, 1.27f}, {3.6f, 0.55f}, gay[index]);
  const Color wares[] = {palette::red, palette::yellow, palette::lightLeaf, palette::orange, palette::purple};
  for (int crate = 0; crate < 3; ++crate) {
    const Vec3 foot{1.25f * float(crate - 1), 0.95f, 0.65f};
    mesh.block(foot, {1.05f, 0.2f, 0.9f}, palette::wood);
    for (const float x : {-0.24f, 0.24f}) {
      mesh.lathe(foot + Vec3(x, 0.2f, 0), {{0.27f, 0}, {0.22f, 0.18f}, {0, 0.3f}}, wares[(index + crate) % 5], 5);
    }
  }
}

void drawBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  // Neighbouring poles 45 degrees apart are about 10.7 away from each other, which makes 11 flags
  // and a sag of 0.785.
  const float flags = std::round(glm::distance(from, to) / 0.95f), sag = flags * 0.035f + 0.4f;
  const auto along = [&](float flag) {
    const float share = flag / flags;
    // 4 * share * (1 - share) is 0 at both ends and 1 halfway, so the string meets the poles and
    // hangs lowest in the middle.
    return math::lerp(from, to, share) - math::up * (sag * 4 * share * (1 - share));
  };
  for (float flag = 0; flag < flags; ++flag) {
    const Color colors[] = {palette::red, palette::yellow, palette::blue, palette::white, palette::green};
    mesh.sheet({along(flag), along(flag + 1), along(flag + 0.5f) - math::up * 0.7f}, colors[int(flag) % 5]);
  }
}

void drawMarket(MeshBuilder& mesh, Lod lod) {
  for (int i = 0; i < int(std::size(stallYaws)); ++i) {
    // Held until the end of the loop's body, so that the whole stall is drawn in its place. The
    // added 180 turns the counter towards the middle; marketKind must use the same turn.
    const auto inRing = mesh.at(math::heading(stallYaws[i]) * stallRadius, {0, stallYaws[i] + 180, 0});
    drawStall(mesh, i, lod);
  }
  const int poles = int(std::size(poleYaws));
  // Wraps round, so that the last pole is joined to the first.
  const auto top = [&](int pole) { return math::heading(poleYaws[pole % poles]) * poleRadius + math::up * poleHeight; };
  for (int pole = 0; pole < poles; ++pole) {
    mesh.lathe(math::flat(top(pole)), {{0.16f, -0.3f}, {0.1f, poleHeight + 0.2f}}, palette::white, 4);
    drawBunting(mesh, top(pole), top(pole + 1));
    if (lod == Lod::Far) continue;
    mesh.lathe(top(pole), {{0, 0.1f}, {0.24f, 0.35f}, {0, 0.65f}}, palette::gold, 4);
    // With eight poles this joins 1 to 5 and 3 to 7: two strings that cross over the middle.
    if (pole % 2 && pole < poles / 2) drawBunting(mesh, top(pole), top(pole + poles / 2));
  }
}

}  // namespace

/// A stall as it is drawn: its counter with the crates on it, its four posts, and the awning's two slopes and the
/// frill that hangs from their lower edges. Nothing stands behind the counter.
Solids stallSolids() {
  // The height takes in the goods: 0.95 for the counter, 0.2 for a crate and 0.3 for what lies on
  // it.
  Solids solids{solidBlock({0, 0, 0.6f}, {4, 1.45f, 1.3f})};
  for (const float x : {-2.05f, 2.05f}) {
    for (const float z : {-1.3f, 1.3f}) solids.push_back(solidPost({x, 0, z}, 0.1f, 2.75f));
  }
  for (const float z : {-1.7f, 1.7f}) {
    const Vec3 eave{0, 2.6f, z}, ridge{0, 3.6f, 0};
    // A flat box as long as the slope, centred halfway up and turned so that its z runs from eave
    // to ridge.
    solids.push_back({physics::Shape::box({4.6f, 0.1f, glm::distance(eave, ridge)}),
                      {(eave + ridge) / 2.0f, math::lookRotation(ridge - eave)}});
    solids.push_back({physics::Shape::box({4.6f, 0.35f, 0.05f}), {{0, 2.43f, z}, {}}});
  }
  return solids;
}

StructureKind marketKind() {
  Solids solids;
  for (const float yaw : stallYaws)
    addSolids(solids, stallSolids(), {math::heading(yaw) * stallRadius, math::euler(0, yaw + 180, 0)});
  for (const float yaw : poleYaws) {
    // The pole to its top, and the gilded knob on it.
    solids.push_back(solidPost(math::heading(yaw) * poleRadius, 0.16f, poleHeight + 0.04f));
    solids.push_back({physics::Shape::capsule(0.24f, 0.55f),
                      {math::heading(yaw) * poleRadius + math::up * (poleHeight + 0.375f), {}}});
  }
  return {"market", drawMarket, solids, false, palette::red};
}

}  // namespace brindlemoor::art
