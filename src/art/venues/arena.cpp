/*
 * Lays out a show-jumping ring around a course line and builds the obstacles in it. The Arena
 * constructor measures the ring from the line, and the ground, gardens, fences, walls and stands
 * all take their places from its min and max. addArena goes round the four sides given by
 * cornersOf, gathers the circles that must stay free of hills and plants, and finally gives them
 * to addCountryside. addObstacle works apart from the ring: it draws the fixed frame as one
 * structure and returns the bars as separate objects.
 */
#include "art/venues/arena.h"

#include <fmt/format.h>

#include "art/valley/fences.h"
#include "art/venues/fittings.h"
#include "art/venues/grandstand.h"
#include "platform/physics/collider.h"

namespace brindlemoor::art {
namespace {

/// Room to pull up after the last obstacle, and to circle back to any.
constexpr float runOut = 12, elbowRoom = 12;
// The wing's inner post stands at 2.8 + 0.12 = 2.92 and is 0.17 wide, which leaves 0.035 between
// it and the end of a bar.
constexpr float wingAside = barSize.x / 2 + 0.12f, wingWidth = 1;
// Used for both the rear wings and the rear bar, which must stay in line.
constexpr float oxerSpread = 0.8f;

/// Clockwise as seen from above, so that the ring lies to the right of each side.
std::array<Vec3, 5> cornersOf(const Arena& arena) {
  const Vec3 min = arena.min, max = arena.max;
  // The first corner is repeated at the end, so side i runs from corner i to i + 1 without
  // wrapping round.
  return {min, {min.x, 0, max.z}, max, {max.x, 0, min.z}, min};
}

void drawGround(MeshBuilder& mesh, const Arena& arena) {
  const std::vector<float> xs = steps(arena.min.x - 1, arena.max.x + 1, 2.5f);
  const Color ground = arena.going == Going::Turf ? palette::grass : palette::dirt;
  const float south = arena.min.z - 1, north = arena.max.z + 1;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    mesh.quad({xs[i - 1], 0, south}, {xs[i - 1], 0, north}, {xs[i], 0, north}, {xs[i], 0, south},
              ground.shaded(i % 2 ? 1.06f : 0.99f));
  }
  // The sand lies 0.015 above the ground and the arrows 0.03, so that the flat layers don't
  // flicker through each other.
  const auto at = [&](float along, float aside, float height) {
    return arena.line.point(along, aside) + math::up * height;
  };
  const std::vector<float> marks = steps(0, arena.line.length(), 1.5f);
  for (std::size_t i = 1; i < marks.size(); ++i) {
    const float from = marks[i - 1], to = marks[i];
    mesh.quad(at(from, -1.5f, 0.015f), at(to, -1.5f, 0.015f), at(to, 1.5f, 0.015f), at(from, 1.5f, 0.015f),
              palette::sand);
    if (i % 3) continue;
    // Notch and tip are opposite corners of the quad, which makes a dart. In a segment that starts
    // at 3 m the tails lie at 2.8, the notch at 3.5 and the tip at 4.2.
    const Vec3 notch = at(from + 0.5f, 0, 0.03f), tip = at(from + 1.2f, 0, 0.03f);
    mesh.quad(notch, at(from - 0.2f, -0.7f, 0.03f), tip, at(from - 0.2f, 0.7f, 0.03f), palette::orange);
  }
}

/// Drawn along +z from the origin, with the ring to its right.
void drawSide(MeshBuilder& mesh, float length, Lod lod) {
  std::vector<Vec3> posts;
  for (const float z : steps(0, length, fenceSpan)) posts.push_back(math::forward * z);
  drawFence(mesh, Fence::White, posts, lod);
  for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
    // In this frame +z points into the ring and x runs along the fence. Flags at -0.7 therefore
    // stand outside, boards and flower beds inside. Spans repeat in fours: flag, board, flowers,
    // board.
    const auto facingRing = mesh.at((posts[i] + posts[i + 1]) / 2.0f, {0, 90, 0});
    if (i % 4 == 0) drawFlag(mesh, {0, 0, -0.7f}, 5.5f, festive(int(i / 4)));
    if (i % 2 == 1) mesh.box({0, 0.75f, 0.12f}, {2.5f, 0.8f, 0.05f}, festive(int(i)));
    if (i % 4 == 2 && lod == Lod::Near) drawFlowerBed(mesh, {0, 0, 0.3f}, 2, festive(int(i) + 3));
  }
}

/// Spots in the ring that are well clear of the line, of the fence and of each other.
std::vector<Vec3> gardenSpots(const Arena& arena) {
  constexpr float clearOfLine = 10.5f, clearOfEachOther = 24;
  // The line is tested at points 2 m apart, and past both of its ends, so that beds also leave the
  // approach and the run-out free.
  const std::vector<float> marks = steps(-runOut, arena.line.length() + runOut, 2);
  std::vector<Vec3> spots;
  for (const float x : steps(arena.min.x + 5, arena.max.x - 5, 1)) {
    for (const float z : steps(arena.min.z + 5, arena.max.z - 5, 3)) {
      const Vec3 spot{x, 0, z};
      const auto isNearSpot = [&](Vec3 other) { return glm::distance(spot, other) < clearOfEachOther; };
      const auto isNearLine = [&](float along) { return glm::distance(spot, arena.line.point(along)) < clearOfLine; };
      // First come, first served: a spot is kept if it is clear of those already taken, so the
      // order of the two loops decides the layout.
      if (std::ranges::none_of(spots, isNearSpot) && std::ranges::none_of(marks, isNearLine)) spots.push_back(spot);
    }
  }
  return spots;
}

/// Round beds of flowers, low enough to ride through.
void drawGardens(MeshBuilder& mesh, const Arena& arena) {
  int number = 0;
  for (const Vec3& spot : gardenSpots(arena)) {
    const auto lying = mesh.at(spot);
    const Color flowers = festive(number += 5);
    mesh.lathe({}, {{2.9f, 0}, {2.7f, 0.12f}}, palette::white, 12)
        .cone(math::up * 0.12f, 2.7f, 0.1f, palette::darkLeaf, 12);
    for (float i = 0; i < 56; ++i) {
      // Turning 137.5 degrees each time while the distance grows with the square root spreads the
      // flowers evenly. Number 14 lies at 2.4 * sqrt(0.25) = 1.2, so the white ones fill the inner
      // half of the radius. The heights fall from 0.42 to 0.145 towards the rim.
      const Vec3 place = math::heading(137.5f * i) * (2.4f * std::sqrt(i / 56)) + math::up * (0.42f - 0.005f * i);
      mesh.lathe(place, {{0.33f, 0}, {0, 0.14f}},
                 (i < 14 ? palette::white : flowers).shaded(mesh.random.range(0.92f, 1.12f)), 6);
    }
  }
}

void drawPottedTree(MeshBuilder& mesh, Vec3 base) {
  // Profile points are a radius and a height; the last one, at radius 0, closes the top of the
  // pot.
  mesh.lathe(base, {{0.25f, 0}, {0.38f, 0.5f}, {0, 0.5f}}, palette::tile, 6);
  mesh.lathe(base, {{0, 0.5f}, {0.5f, 0.8f}, {0, 2.1f}}, palette::darkLeaf.shaded(1.2f), 7);
}

void drawWings(MeshBuilder& mesh, Color color, Lod lod) {
  mesh.mirrored([&] {
    mesh.block({wingAside, 0, 0}, {0.17f, 1.9f, 0.17f}, palette::white);
    mesh.cone({wingAside, 1.9f, 0}, 0.17f, 0.26f, palette::gold, 4);
    mesh.prism({wingAside, 0, 0}, {{0, 0.25f}, {0, 1.75f}, {wingWidth, 1.2f}, {wingWidth, 0.25f}}, 0.07f, color);
    mesh.block({wingAside + wingWidth, 0, 0}, {0.14f, 1.35f, 0.14f}, palette::white);
    // Leaves only the mirrored drawing, and so skips just the sloping rail on either side.
    if (lod == Lod::Far) return;
    mesh.beam({wingAside, 1.75f, 0}, {wingAside + wingWidth, 1.2f, 0}, 0.12f, palette::white);
  });
}

void drawBrickWall(MeshBuilder& mesh, Lod lod) {
  mesh.block({}, {barSize.x, 0.56f, 0.3f}, lod == Lod::Far ? palette::tile : palette::cream);
  // Ten bricks in the lower course and nine in the upper, which is shifted by half a brick. The
  // lower centres run from -2.52 to 2.52, the upper from -2.24 to 2.24. Bricks stand 0.02 out of
  // the cream block, which shows between them as mortar.
  for (int brick = 0; lod == Lod::Near && brick < 19; ++brick) {
    const int course = brick / 10;
    const Vec3 base{0.56f * (float(brick % 10) - 4.5f + 0.5f * float(course)), 0.02f + 0.27f * float(course), 0};
    mesh.block(base, {0.52f, 0.24f, 0.34f}, palette::tile.shaded(mesh.random.range(0.88f, 1.08f)));
  }
}

void drawFrame(MeshBuilder& mesh, Obstacle kind, int number, Lod lod) {
  const Color color = festive(number - 1), flowers = festive(number + 4);
  drawWings(mesh, color, lod);
  if (kind == Obstacle::Oxer) {
    // The shift ends with this block, so what follows is drawn at the front again.
    const auto behind = mesh.at(math::forward * oxerSpread);
    drawWings(mesh, color, lod);
  }
  if (kind == Obstacle::Wall) drawBrickWall(mesh, lod);
  if (kind == Obstacle::Water) {
    // The water is 0.3 smaller each way and 0.02 higher than the tray, which leaves a white rim of
    // 0.15 all round.
    mesh.block({}, {barSize.x, 0.06f, 2}, palette::white).block({}, {barSize.x - 0.3f, 0.08f, 1.7f}, palette::water);
  }
  mesh.mirrored([&] { drawPottedTree(mesh, {wingAside + wingWidth + 0.6f, 0, 0}); });
  if (lod == Lod::Far) return;

  if (kind == Obstacle::Flowers) drawFlowerBed(mesh, {0, 0, -0.4f}, barSize.x - 0.6f, flowers);
  mesh.mirrored([&] { drawFlowerBed(mesh, {wingAside + wingWidth / 2, 0, -0.45f}, 1.2f, flowers); });
  // The rider comes along +z and looks at the side facing -z, hence the half turn for the number.
  const auto facingRider = mesh.at({wingAside, 2.55f, 0}, {0, 180, 0});
  mesh.rod({0, 0, -0.03f}, {0, 0, 0.03f}, 0.48f, 0.48f, palette::white, 12);
  drawLettering(mesh, std::to_string(number), {}, 0.42f, palette::ink);
}

void drawBar(MeshBuilder& mesh, Color color) {
  // An odd number of bands makes both ends white. Each is 5.6 / 7 = 0.8 long.
  constexpr float bands = 7, radius = barSize.y / 2;
  for (float i = 0; i < bands; ++i) {
    const auto end = [](float band) { return math::right * (barSize.x * (band / bands - 0.5f)); };
    mesh.rod(end(i), end(i + 1), radius, radius, int(i) % 2 ? color : palette::white, 5);
  }
}

std::vector<Vec3> barPlaces(Obstacle kind, float height) {
  const Vec3 top = math::up * height;
  switch (kind) {
    // For a height of 1.2 the bars lie at 1.2, about 0.79 and about 0.4.
    case Obstacle::Upright: return {top, top * 0.66f, top * 0.33f};
    case Obstacle::Wall: return {top};
    case Obstacle::Oxer: return {top, top * 0.55f, top + math::forward * oxerSpread};
    default: return {top, top * 0.66f};
  }
}

}  // namespace

Arena::Arena(Line course) : line(std::move(course)) {
  // Reads the member, since the parameter has been moved from. The run-out is added only beyond
  // the finish; the elbow room then widens the ring on all four sides.
  for (const float along : steps(0, line.length() + runOut, 2)) {
    min = glm::min(min, line.point(along));
    max = glm::max(max, line.point(along));
  }
  min -= Vec3(elbowRoom, 0, elbowRoom);
  max += Vec3(elbowRoom, 0, elbowRoom);
}

std::vector<Pose> Arena::standPoses() const {
  std::vector<Pose> poses;
  const std::array corners = cornersOf(*this);
  for (std::size_t side = 0; side < 4; ++side) {
    const Vec3 from = corners[side], to = corners[side + 1];
    const float inward = math::yawOf(to - from) + 90;
    // A side longer than three grandstands gets two, at a quarter and three quarters of its
    // length; a shorter one gets a single stand in the middle. A float keeps i / count from being
    // cut to a whole number.
    const float count = glm::distance(from, to) > 3 * grandstandLength ? 2 : 1;
    for (float i = 0.5f; i < count; ++i) {
      poses.push_back({math::lerp(from, to, i / count) - math::heading(inward) * 3.0f, math::euler(0, inward, 0)});
    }
  }
  return poses;
}

void addArena(scene::Object& parent, const Arena& arena) {
  scene::Object& ring = parent.addChild("Ring");
  addBackdrop(ring, [arena](MeshBuilder& mesh) { drawGround(mesh, arena); });
  addBackdrop(ring, [arena](MeshBuilder& mesh) { drawGardens(mesh, arena); });

  std::vector<Clearing> clearings;
  constexpr float thickness = 0.9f, reachingIn = 0.5f;
  Solids walls, tents;
  const std::array corners = cornersOf(arena);
  for (int side = 0; side < 4; ++side) {
    const Vec3 from = corners[side], to = corners[side + 1];
    // Reaching in from the rails, so that a horse that runs up to them keeps its head on this side.
    const Vec3 inward = math::heading(math::yawOf(to - from) + 90) * (reachingIn / 2);
    // The box is 0.9 + 0.5 = 1.4 thick and its middle is moved in by 0.25, so it reaches 0.45
    // outside the rails and 0.95 inside.
    walls.push_back(solidWall(from + inward, to + inward, thickness + reachingIn, barrierHeight));
    addStructure(
        ring.addChild("Fence", from, math::lookRotation(to - from)),
        [length = glm::distance(from, to)](MeshBuilder& mesh, Lod lod) { drawSide(mesh, length, lod); }, 40);
    // For a side that runs along +z this points back and to the left, diagonally out of the ring,
    // so each corner has one marquee about 5.7 m out both ways.
    const Vec3 tent = from + math::heading(math::yawOf(to - from) - 135) * 8.0f;
    addStructure(ring, [tent, side](MeshBuilder& mesh, Lod) { drawMarquee(mesh, tent, festive(2 * side)); });
    addSolids(tents, marqueeSolids(tent));
    clearings.push_back({tent, 5});
  }
  ring.add<physics::SceneryCollider>(std::make_shared<physics::Scenery>(std::move(walls)));
  // The tents have a collider of their own because blocksCharacters is switched off for them but
  // not for the walls.
  ring.addChild("Marquees")
      .add<physics::SceneryCollider>(std::make_shared<physics::Scenery>(std::move(tents)))
      .blocksCharacters = false;

  for (const float x : steps(arena.min.x + 3, arena.max.x - 3, 8)) {
    // Circles of 6.5 on an 8 m grid overlap: the middle of four lies 5.7 from each centre. The
    // ring's corners, 4.2 from the nearest centre, are covered too.
    for (const float z : steps(arena.min.z + 3, arena.max.z - 3, 8)) clearings.push_back({{x, 0, z}, 6.5f});
  }
  // Only keeps the ground free for the stands; their poses are there for whoever builds them.
  for (const Pose& stand : arena.standPoses())
    std::ranges::copy(roomForGrandstand(stand), std::back_inserter(clearings));
  addCountryside(parent, std::move(clearings), arena.season);
}

scene::Objects addObstacle(scene::Object& object, Obstacle kind, float height, int number) {
  addStructure(
      object, [kind, number](MeshBuilder& mesh, Lod lod) { drawFrame(mesh, kind, number, lod); }, 45);
  // Round, so that a horse which meets one slides off it.
  for (const float side : {-1.0f, 1.0f}) {
    // The capsule's middle is its own radius beyond wingAside, so it begins at the post and leaves
    // the whole width of the bars open.
    object.addChild("Wing", math::right * (side * (wingAside + 0.85f)))
        .add<physics::CapsuleCollider>(0.85f, 2.6f, math::up * 0.6f);
  }
  scene::Objects bars;
  for (const Vec3& place : barPlaces(kind, height)) {
    scene::Object& bar = object.addChild("Bar", place);
    // Numbers start at 1, as a negative remainder would be no paint. The colours come round again,
    // and bars of the same paint have the same mesh name.
    const int paint = (number - 1) % int(festiveColors.size());
    addMesh(bar, fmt::format("jump bar {}", paint), [paint](MeshBuilder& mesh) { drawBar(mesh, festive(paint)); });
    bars.emplace_back(bar);
  }
  return bars;
}

void addCourseArrow(scene::Object& object) {
  const auto draw = [](MeshBuilder& mesh) {
    const auto lying = mesh.at({}, {90, 0, 0});
    // The red shape is 0.06 larger all round but only 0.08 deep against 0.14, so the yellow stands
    // out 0.03 from it above and below, with a red edge.
    for (const auto& [rim, color] : {std::pair{0.0f, palette::yellow}, {0.06f, palette::red}}) {
      const float depth = 0.14f - rim;
      mesh.prism({}, {{-0.36f - 2.2f * rim, -rim}, {0, 0.5f + 1.7f * rim}, {0.36f + 2.2f * rim, -rim}}, depth, color);
      mesh.box({0, -0.22f, 0}, {0.26f + 2 * rim, 0.44f + 2 * rim, depth}, color);
    }
  };
  addMesh(object, "course arrow", draw, cachedMaterial("course arrow", {.emission = 0.4f})).castsShadow = false;
}

}  // namespace brindlemoor::art
