/*
 * Draws the dressings of a race day into a mesh and builds the solids that go with them. A drawing
 * function and its partner for solids share no data except the sag of the bunting, so their
 * numbers have to be changed together. The tents and the balloon are put together from upright
 * gores, and lettering from pen strokes. The last two functions hang such drawings on a scene
 * object through a `prepare` callback, so a recipe may run long after the call that passed it.
 */
#include "art/venues/fittings.h"

#include <map>

#include "art/valley/carpentry.h"

namespace brindlemoor::art {
namespace {

/// Pen strokes as pairs of digits on a grid 4 wide and 8 high; a space lifts the pen.
std::string_view strokesOf(char letter) {
  static const std::map<char, std::string_view> strokes{{'0', "100107183847413010"},
                                                        {'1', "062820 0040"},
                                                        {'2', "07183847450040"},
                                                        {'3', "071838474534434130 301001 1434"},
                                                        {'4', "30380242"},
                                                        {'5', "480805354441301001"},
                                                        {'6', "38180701103041443505"},
                                                        {'7', "084810"},
                                                        {'8', "1405071838474534140301103041 414334"},
                                                        {'9', "10304147381807041343"},
                                                        {'A', "002840 1232"},
                                                        {'F', "000848 0434"},
                                                        {'H', "0008 4048 0444"},
                                                        {'I', "2028 1030 1838"},
                                                        {'N', "00084048"},
                                                        {'R', "00083847453404 2440"},
                                                        {'S', "473818070514344341301001"},
                                                        {'T', "2028 0848"}};
  // `at` throws std::out_of_range for a character that has no strokes, so a new word on a banner
  // may need new entries above.
  return strokes.at(letter);
}

// The turn by 90 degrees about x makes a level disc face +z. Its middle lies 0.06 in front of the
// plane of the writing.
void drawPenDot(MeshBuilder& mesh, Vec2 at, float radius, Color color) {
  const auto upright = mesh.at(Vec3(at, 0.06f), {90, 0, 0});
  mesh.disc({}, radius, color, 6);
}

/// One of `count` panels of a round shape with this profile of (radius, height).
void drawGore(MeshBuilder& mesh, const std::vector<Vec2>& profile, int index, int count, Color color) {
  // With 12 panels, index 3 spans the headings from 90 to 120 degrees. Neighbours work out their
  // common edge from the same number, so no gap opens between them.
  const auto at = [count](Vec2 ring, int edge) {
    return math::heading(360.0f * float(edge) / float(count)) * ring.x + math::up * ring.y;
  };
  for (std::size_t i = 1; i < profile.size(); ++i) {
    mesh.quad(at(profile[i - 1], index), at(profile[i - 1], index + 1), at(profile[i], index + 1),
              at(profile[i], index), color);
  }
}

}  // namespace

void drawLettering(MeshBuilder& mesh, std::string_view text, Vec2 centre, float height, Color color) {
  // The grid is 8 units high and 4 wide, so a pitch of 7 leaves 3 units between letters. START at
  // height 1.2 has units of 0.15 and a pitch of 1.05: its first corner is 2.4 to the +x side of
  // the centre, and its letters are centred at 2.1, 1.05, 0, -1.05 and -2.1.
  const float unit = height / 8, pitch = 7 * unit, pen = 1.5f * unit;
  // Seen from the front, x runs from right to left.
  Vec2 corner = centre + Vec2(pitch * float(text.size() - 1) / 2 + 2 * unit, -height / 2);
  for (const char letter : text) {
    std::optional<Vec2> last;
    // Each pass uses up one pair of digits. A space is dropped within the same pass, so a pair
    // must follow it directly.
    for (std::string_view left = strokesOf(letter); !left.empty(); left.remove_prefix(2)) {
      if (left.front() == ' ') {
        left.remove_prefix(1);
        last.reset();
      }
      // The first digit counts towards -x, which is to the reader's right, and the second counts
      // upwards. The 7 thus goes from (0, 8) at the top left to (4, 8) and down to (1, 0).
      const Vec2 next = corner + Vec2('0' - left[0], left[1] - '0') * unit;
      if (last) drawStrip(mesh, *last, next, pen, color);
      // A dot as wide as the pen at every point rounds the ends and fills the notch where two
      // strips meet at an angle.
      drawPenDot(mesh, next, pen / 2, color);
      last = next;
    }
    corner.x -= pitch;
  }
}

void drawFlag(MeshBuilder& mesh, Vec3 base, float height, Color color) {
  mesh.lathe(base, {{0.08f, 0}, {0.05f, height}, {0.14f, height + 0.1f}, {0, height + 0.3f}}, palette::white, 4);
  // The cloth has its full size on poles of 5 m and more and shrinks below that: a pole of 2.4 m
  // gets 0.48 of it.
  const auto flying = mesh.at(base + math::up * height, {0, 25, 0}, Vec3(std::min(height / 5, 1.0f)));
  mesh.sheet({{0, -1.2f, 0}, {0, -0.1f, 0}, {0.9f, -0.1f, 0.2f}, {0.9f, -1.2f, 0.2f}}, color);
  // The tail takes over the edge of the first sheet at x = 0.9, including its z of 0.2, so the
  // cloth has no gap. The list starts at the notch, the one corner that points inwards.
  mesh.sheet({{1.4f, -0.7f, 0}, {1.9f, -1.25f, -0.2f}, {0.9f, -1.2f, 0.2f}, {0.9f, -0.1f, 0.2f}, {1.9f, -0.25f, -0.2f}},
             color);
}

// Scale, height and the turn of 25 degrees must match drawFlag. Before scaling, the box reaches
// from 0 to 1.9 along the cloth and from about -0.1 down to -1.25, with 0.2 on either side for its
// folds.
Solids flagSolids(Vec3 base, float height) {
  const float scale = std::min(height / 5, 1.0f);
  const Pose flying{base + math::up * height, math::euler(0, 25, 0)};
  return {solidPost(base, 0.1f, height + 0.3f),
          {physics::Shape::box(Vec3(1.9f, 1.15f, 0.4f) * scale),
           {flying.position + flying.rotation * (Vec3(0.95f, -0.67f, 0) * scale), flying.rotation}}};
}

namespace {

/// A point on the string, `share` of the way along.
Vec3 onBunting(Vec3 from, Vec3 to, float share) {
  // The sag is zero at both ends and greatest in the middle, where it is a twentieth of the
  // length: a string of 10 m hangs 0.5 m low.
  const float length = glm::distance(from, to);
  return math::lerp(from, to, share) - math::up * (length * 0.2f * share * (1 - share));
}

}  // namespace

void drawBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  // Rounding to whole pennants stretches or squeezes them a little to fill the string: 10 m gives
  // 13 of about 0.77 m. Below 0.375 m the count is 0 and nothing is drawn.
  const float count = std::round(glm::distance(from, to) / 0.75f);
  const auto at = [&](float place) { return onBunting(from, to, place / count); };
  for (float i = 0; i < count; ++i) {
    mesh.sheet({at(i), at(i + 1), at(i + 0.5f) - math::up * 0.7f}, festive(int(i)));
  }
}

// Follows the curve with eight straight boxes between points of the same onBunting that the
// drawing uses. The z axis of a box runs along its piece, and its middle is lowered by half the
// 0.7 m that a pennant hangs down.
Solids buntingSolids(Vec3 from, Vec3 to) {
  constexpr int pieces = 8;
  Solids solids;
  for (int i = 0; i < pieces; ++i) {
    const Vec3 start = onBunting(from, to, float(i) / pieces), end = onBunting(from, to, float(i + 1) / pieces);
    const Quat along = math::lookRotation(end - start);
    solids.push_back({physics::Shape::box({0.2f, 0.7f, glm::distance(start, end)}),
                      {(start + end) / 2.0f - math::up * 0.35f, along}});
  }
  return solids;
}

void drawFlowerBed(MeshBuilder& mesh, Vec3 base, float length, Color flowers) {
  mesh.block(base, {length, 0.26f, 0.5f}, palette::white);
  mesh.gable(base + math::up * 0.26f, {length - 0.06f, 0.05f, 0.44f}, palette::darkLeaf);
  // Starting at 0.5 puts each plant in the middle of an equal share of the length. A bed of 2.2 m
  // gets 7 plants, the first about 0.94 m from the middle. The second of every three is plain
  // leaf.
  const float count = std::round(length / 0.3f);
  for (float i = 0.5f; i < count; ++i) {
    const Vec3 at = base + Vec3(length * (i / count - 0.5f), mesh.random.range(0.36f, 0.46f), 0);
    const bool isLeafy = int(i) % 3 == 1;
    mesh.lathe(at + math::forward * mesh.random.range(-0.1f, 0.1f), {{0, -0.2f}, {0.22f, 0}, {0, 0.13f}},
               isLeafy ? palette::leaf : flowers.shaded(mesh.random.range(0.95f, 1.15f)), 5);
  }
}

Solids marqueeSolids(Vec3 base) {
  Solids solids;
  // Each round tier is two squares, turned by 45 degrees: an octagon.
  const auto tier = [&](float bottom, float top, float radius) {
    // For a radius of 3.8 the side is about 7.02, so the flat faces stand 3.51 m from the middle.
    const float side = 2 * radius * std::cos(math::radians(22.5f));
    for (const float yaw : {0.0f, 45.0f}) {
      solids.push_back({physics::Shape::box({side, top - bottom, side}),
                        {base + math::up * ((bottom + top) / 2), math::euler(0, yaw, 0)}});
    }
  };
  // The lowest tier starts 1 m below the base, and the upper two follow the slope of the roof in
  // steps. Heights, radii and the flag's numbers belong to the profiles in drawMarquee.
  tier(-1, 2.7f, 3.8f);
  tier(2.7f, 4, 2.9f);
  tier(4, 5.8f, 1.1f);
  addSolids(solids, flagSolids(base + math::up * 5.6f, 2.4f));
  return solids;
}

void drawMarquee(MeshBuilder& mesh, Vec3 base, Color stripes) {
  constexpr int gores = 12;
  const auto standing = mesh.at(base);
  // The number of gores has to be even, or two stripes of one colour would meet where the round
  // closes. Gores 0 and 6 have a dark wall, which makes two doorways opposite each other. The roof
  // starts at 2.2, below the top of the wall at 2.6, and overhangs it by half a metre.
  for (int i = 0; i < gores; ++i) {
    const Color color = i % 2 ? stripes : palette::white;
    drawGore(mesh, {{3.8f, 0}, {3.8f, 2.6f}}, i, gores, i % 6 == 0 ? palette::darkWood : color);
    drawGore(mesh, {{4.3f, 2.2f}, {4.3f, 2.7f}, {1.7f, 4}, {0.05f, 5.8f}}, i, gores, color);
  }
  drawFlag(mesh, math::up * 5.6f, 2.4f, palette::yellow);
}

void drawBalloon(MeshBuilder& mesh, Vec3 basket, Color one, Color other) {
  constexpr int gores = 12;
  const auto flying = mesh.at(basket);
  mesh.box(math::up * 0.5f, {1.5f, 1.1f, 1.5f}, palette::wood);
  // The two ropes lean outwards from 0.7 to 1.05 and end at 2.8, just inside the mouth of the
  // envelope, which has a radius of 1.1 at 2.6.
  for (const float x : {-0.7f, 0.7f}) mesh.beam({x, 1, 0}, {1.5f * x, 2.8f, 0}, 0.12f, palette::darkWood);
  for (int i = 0; i < gores; ++i) {
    drawGore(mesh, {{1.1f, 2.6f}, {4, 6.2f}, {5.2f, 9}, {4.7f, 11.6f}, {2.8f, 13.4f}, {0.05f, 14}}, i, gores,
             i % 2 ? one : other);
  }
}

// The callback owns `draw` and calls it once for each level. Whatever the recipe needs must be
// captured by value, since the caller's locals may be gone by then. The renderer is handed back so
// that the caller can still set such things as its draw distance.
render::MeshRenderer& addStructure(scene::Object& object, std::function<void(MeshBuilder&, Lod)> draw, float farFrom) {
  auto& renderer = object.add<Deferred<render::MeshRenderer>>();
  renderer.still = true;
  renderer.prepare = [draw = std::move(draw), farFrom](render::MeshRenderer& self) {
    self.mesh = forDrawingOnly([&](MeshBuilder& mesh) { draw(mesh, Lod::Near); });
    self.details = {{farFrom, forDrawingOnly([&](MeshBuilder& mesh) { draw(mesh, Lod::Far); })}};
  };
  return renderer;
}

render::MeshRenderer& addBackdrop(scene::Object& object, MeshRecipe draw) {
  auto& renderer = object.add<Deferred<render::MeshRenderer>>();
  renderer.castsShadow = false;
  // There is a single mesh here and no simpler level, so the recipe is not told of any Lod.
  renderer.prepare = [draw = std::move(draw)](render::MeshRenderer& self) { self.mesh = forDrawingOnly(draw); };
  return renderer;
}

}  // namespace brindlemoor::art
