/*
 * Builds a racecourse along a line: the surface, rails, fittings and arch, then tents and the
 * countryside round them. The track is cut into stretches that are drawn one by one, and the
 * solids are cut at the same joints so that both find the same fittings. Places taken by the track
 * and the tents are gathered in one list of clearings, which the countryside gets last. Start
 * gates, hurdles and puddles are separate, and are added to objects that the caller has placed.
 */
#include "art/venues/racecourse.h"

#include "art/valley/carpentry.h"
#include "art/valley/fences.h"
#include "art/venues/fittings.h"
#include "platform/physics/collider.h"

namespace brindlemoor::art {
namespace {

constexpr float halfWidth = Racecourse::halfWidth;
constexpr float railAside = halfWidth + 0.2f;
// The longest piece of track that is drawn as one structure. Its joints also decide where flags,
// boards and pylons stand.
constexpr float stretchLength = 60;
/// Beyond this, what stands by the track is lost among the trees.
constexpr float sightDistance = 210;
// Left and right of the line, as factors for an `aside`.
constexpr std::array sides{-1.0f, 1.0f};
/// Of the arches over the start and the finish.
constexpr float towerAside = railAside + 1, bannerHeight = 7.6f;

void drawSurface(MeshBuilder& mesh, const Racecourse& course) {
  const Line& line = course.line;
  const auto band = [&](float from, float to, float left, float right, Color color) {
    mesh.quad(line.point(from, left), line.point(to, left), line.point(to, right), line.point(from, right), color);
  };
  // Starts before the origin and ends beyond the line's end, where the line runs straight on.
  const std::vector<float> marks = steps(-Racecourse::runUp, line.length() + Racecourse::runOut, 5);
  for (std::size_t i = 1; i < marks.size(); ++i) {
    const float from = marks[i - 1], to = marks[i];
    for (const float side : sides) band(from, to, side * railAside - 0.6f, side * railAside + 0.6f, palette::sand);
    // The strips of sand are 1.2 m wide with the rails along their middle. The running surface
    // ends where they begin, so the two do not overlap.
    const float edge = railAside - 0.6f;
    if (course.going == Going::Turf) {
      band(from, to, -edge, edge, palette::grass.shaded(i % 2 ? 1.1f : 0.98f));
      continue;
    }
    // The six lanes share the width from -edge to edge: lane 0 goes from -1 to -2/3 of it, lane 5
    // from 2/3 to 1. The small random shade differs for every piece, so the lanes do not look like
    // painted bands.
    for (float lane = 0; lane < 6; ++lane) {
      const float shade = (int(lane) % 2 ? 1.02f : 0.97f) + mesh.random.range(-0.015f, 0.015f);
      band(from, to, edge * (lane / 3 - 1), edge * (lane / 3 - 2 / 3.0f), palette::dirt.shaded(shade));
    }
  }
}

std::vector<Vec3> railPosts(const Line& line, float from, float to, float side) {
  std::vector<Vec3> posts;
  // The steps are measured along the middle of the track, so in a bend the posts on the outside
  // are further apart than those on the inside. Both ends are included, so the rails of two
  // neighbouring stretches meet at the same post.
  for (const float along : steps(from, to, fenceSpan)) posts.push_back(line.point(along, side * railAside));
  return posts;
}

/// A board on the outside of a bend, whose arrows show the way round.
Pose bendBoardPose(const Line& line, float along);

void drawBendBoard(MeshBuilder& mesh, const Line& line, float along) {
  const float way = line.bending(along) > 0 ? 1 : -1;
  const auto standing = mesh.at(bendBoardPose(line, along));
  mesh.box({0, 2.05f, -0.03f}, {2.9f, 1.3f, 0.1f}, palette::red);
  for (const float side : sides) mesh.block({side * 1.1f, 0, -0.15f}, {0.14f, 2, 0.14f}, palette::white);
  // The two strokes of an arrow cross on the side of -way. Seen from the front, x runs from right
  // to left, so for a right bend, where `way` is 1, the tips point to the viewer's right.
  for (const float x : {-0.8f, 0.0f, 0.8f}) {
    for (const float side : sides) {
      drawStrip(mesh, {x - way * 0.26f, 2.05f - side * 0.06f}, {x + way * 0.2f, 2.05f + side * 0.44f}, 0.2f,
                palette::white);
    }
  }
}

/// What stands beside a stretch of track, outside the rails.
struct Fittings {
  std::vector<float> boards, flags;           ///< Metres along the line.
  std::optional<std::array<Vec3, 2>> pylons;  ///< The feet of the two that carry bunting over the track.
};

constexpr float flagAside = railAside + 0.9f, flagHeight = 5.5f, pylonHeight = 8.2f, buntingHeight = 7.9f;

Fittings fittingsOf(const Line& line, float from, float to) {
  Fittings fittings;
  // Tries the middle of each quarter: for a stretch from 0 to 60 these are 7.5, 22.5, 37.5 and
  // 52.5. Each one in a bend gets a board. On a straight the first and third get flags, here at
  // 7.5 and 37.5.
  for (float i = 0.5f; i < 4; ++i) {
    const float along = math::lerp(from, to, i / 4);
    if (line.bending(along) != 0) {
      fittings.boards.push_back(along);
    } else if (int(i) % 2 == 0) {
      fittings.flags.push_back(along);
    }
  }
  // The pylons stand at the stretch's first joint. None are put within the first 30 m of the line
  // or before it, nor on a stretch that ends beyond the finish.
  if (from >= stretchLength / 2 && to <= line.length()) {
    fittings.pylons = {line.point(from, -flagAside), line.point(from, flagAside)};
  }
  return fittings;
}

Pose bendBoardPose(const Line& line, float along) {
  const float way = line.bending(along) > 0 ? 1 : -1;
  // A right bend has its outside on the left, hence -way. Adding 180 degrees would face the board
  // straight back at those who come, and the 55 degrees turn it in towards the track: 125 degrees
  // from the line's direction in a right bend, 235 in a left one.
  return {line.point(along, -way * (railAside + 1.2f)), math::euler(0, line.yaw(along) + 180 - way * 55, 0)};
}

void drawStretch(MeshBuilder& mesh, const Line& line, float from, float to, Lod lod) {
  for (const float side : sides) drawFence(mesh, Fence::White, railPosts(line, from, to, side), lod);
  const Fittings fittings = fittingsOf(line, from, to);
  for (const float along : fittings.boards) drawBendBoard(mesh, line, along);
  // Places on the run-up are below zero, so 99 is added before the number picks a colour. Both
  // flags of a pair have the same one.
  for (const float along : fittings.flags) {
    for (const float side : sides)
      drawFlag(mesh, line.point(along, side * flagAside), flagHeight, festive(int(along + 99)));
  }
  if (!fittings.pylons) return;
  const auto [left, right] = *fittings.pylons;
  for (const Vec3& foot : {left, right})
    mesh.lathe(foot, {{0.13f, 0}, {0.09f, pylonHeight - 0.2f}, {0, pylonHeight}}, palette::white, 5);
  drawBunting(mesh, left + math::up * buntingHeight, right + math::up * buntingHeight);
}

void drawChequers(MeshBuilder& mesh, Vec2 centre, int columns, int rows, float square) {
  for (int i = 0; i < columns * rows; ++i) {
    // Puts the middle of the board at `centre`: five columns lie at -2, -1, 0, 1 and 2 squares
    // from it.
    const Vec2 place = Vec2(i % columns, i / columns) - Vec2(columns - 1, rows - 1) / 2.0f;
    mesh.panel(Vec3(centre + place * square, 0.04f), Vec2(square),
               (i % columns + i / columns) % 2 ? palette::ink : palette::white);
  }
}

/// Two towers and a banner over the track, which reads from both sides.
void drawArch(MeshBuilder& mesh, std::string_view word, Color color, Lod lod) {
  mesh.mirrored([&] {
    // Six drums of 1.5 m make a tower of 9 m, and the cone brings it to 10.5, the height that
    // archSolids gives the posts.
    for (float i = 0; i < 6; ++i) {
      mesh.cylinder({towerAside, i * 1.5f, 0}, 0.65f, 1.5f, int(i) % 2 ? palette::white : color, 8);
    }
    mesh.cone({towerAside, 9, 0}, 1, 1.5f, palette::gold);
    if (lod == Lod::Near) drawFlowerBed(mesh, {towerAside + 0.5f, 0, -1.2f}, 2.2f, palette::pink);
  });
  // The flags are drawn outside the mirrored part, so both fly to the same side, as their solids
  // do.
  for (const float side : sides) drawFlag(mesh, {side * towerAside, 10.2f, 0}, 2.6f, color);
  mesh.box(math::up * bannerHeight, {2 * towerAside, 2.1f, 0.4f}, color);
  for (const float yaw : {0.0f, 180.0f}) {
    // Moves out by half the banner's depth of 0.4 and turns with it, so the word reads the right
    // way round on either side. The longer word, FINISH, reaches about 3 m from the middle and the
    // chequers begin at 3.9.
    const auto face = mesh.at(math::heading(yaw) * 0.2f, {0, yaw, 0});
    drawLettering(mesh, word, {0, bannerHeight}, 1.2f, palette::white);
    for (const float side : sides) drawChequers(mesh, {side * 5.4f, bannerHeight}, 5, 3, 0.6f);
  }
}

/// The towers, their flags and the banner of an arch, about its middle.
Solids archSolids() {
  // The block starts at 6.55, the lower edge of the banner, whose middle is at bannerHeight.
  Solids solids{solidBlock({0, bannerHeight - 1.05f, 0}, {2 * towerAside, 2.1f, 0.4f})};
  for (const float side : sides) {
    solids.push_back(solidPost({side * towerAside, 0, 0}, 0.65f, 10.5f));
    addSolids(solids, flagSolids({side * towerAside, 10.2f, 0}, 2.6f));
  }
  return solids;
}

void drawFinish(MeshBuilder& mesh, Lod lod) {
  drawArch(mesh, "FINISH", palette::red, lod);
  // Tips the upright chequers on their back, so that their small offset to the front becomes a
  // height of 0.04 over the ground. It must come after the arch, which has to stay upright. The 16
  // columns fill the width between the rails' inner limits at halfWidth.
  const auto lying = mesh.at({}, {-90, 0, 0});
  drawChequers(mesh, {}, 16, 3, 2 * halfWidth / 16);
}

void drawEndHedge(MeshBuilder& mesh, Lod) {
  for (const float x : steps(-railAside, railAside, 1.7f)) {
    mesh.blob({x, 0.8f, 0}, {1.3f, 1.3f, 1}, palette::leaf.shaded(mesh.random.range(0.85f, 1.05f)), 0.1f);
  }
}

std::shared_ptr<const physics::Scenery> railWalls(const Line& line) {
  // A horse leans into a bend and its head reaches ahead of its body, so the walls reach in from the rails by as much.
  constexpr float thickness = 0.4f, reachingIn = 0.25f;
  const float from = -Racecourse::runUp, to = line.length() + Racecourse::runOut;
  Solids walls;
  for (const float side : sides) {
    std::vector<Vec3> posts;
    for (const float along : steps(from, to, fenceSpan))
      posts.push_back(line.point(along, side * (railAside - reachingIn / 2)));
    for (std::size_t i = 1; i < posts.size(); ++i)
      walls.push_back(solidWall(posts[i - 1], posts[i], thickness + reachingIn, barrierHeight));
  }
  // Thick walls across both ends close the course off, so the walls form a ring with no way out.
  for (const float end : {from, to}) {
    walls.push_back(solidWall(line.point(end, -railAside), line.point(end, railAside), 2, barrierHeight));
  }
  return std::make_shared<physics::Scenery>(std::move(walls));
}

/// Flags, boards, pylons and the finish arch: characters never get to them, and cameras pass through them, but they
/// are there to be found.
std::shared_ptr<const physics::Scenery> fittingSolids(const Line& line) {
  const float from = -Racecourse::runUp, to = line.length() + Racecourse::runOut;
  Solids solids;
  // These joints must be the same as those in addRacecourse. With others, fittingsOf would place
  // the solids where nothing is drawn.
  const std::vector<float> joints = steps(from, to, stretchLength);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    const Fittings fittings = fittingsOf(line, joints[i - 1], joints[i]);
    // One block for the board and its legs, from the ground to the board's upper edge at 2.7.
    for (const float along : fittings.boards)
      addSolids(solids, {solidBlock({0, 0, -0.09f}, {2.9f, 2.7f, 0.3f})}, bendBoardPose(line, along));
    for (const float along : fittings.flags) {
      for (const float side : sides) addSolids(solids, flagSolids(line.point(along, side * flagAside), flagHeight));
    }
    if (!fittings.pylons) continue;
    const auto [left, right] = *fittings.pylons;
    for (const Vec3& foot : {left, right}) solids.push_back(solidPost(foot, 0.13f, pylonHeight));
    addSolids(solids, buntingSolids(left + math::up * buntingHeight, right + math::up * buntingHeight));
  }
  // The arch over the start is left out here, since addStartGates brings its own.
  addSolids(solids, archSolids(), line.pose(line.length()));
  return std::make_shared<physics::Scenery>(std::move(solids));
}

scene::Object& addChildAt(scene::Object& parent, std::string name, const Pose& pose) {
  return parent.addChild(std::move(name), pose.position, pose.rotation);
}

/// Tents beside the track, wherever nothing else is in the way.
void addMarquees(scene::Object& parent, const Line& line, std::vector<Clearing>& clearings) {
  constexpr float radius = 5;
  int count = 0;
  Solids solids;
  for (const float along : steps(10, line.length() + 30, 75)) {
    // The first tent is on the left. Its spot is 11 m outside the rail, while the clearing of the
    // track beside it and the tent's own radius need 6.5, so that piece of track does not rule it
    // out. A bend, another part of the course or a reserved place may.
    const Vec3 spot = line.point(along, (count % 2 ? 1 : -1) * (railAside + 11));
    const auto isInTheWay = [spot](const Clearing& other) {
      return glm::distance(spot, other.centre) < other.radius + radius;
    };
    // Counts before the test, so the sides go on alternating even when a spot is left out. The
    // colour uses the raised count, so the first tent gets number 2 of the festive colours.
    ++count;
    if (std::ranges::any_of(clearings, isInTheWay)) continue;
    // Keeps later tents off this one, and the countryside too, because the caller passes the same
    // list on.
    clearings.push_back({spot, radius});
    addStructure(parent, [spot, count](MeshBuilder& mesh, Lod) {
      drawMarquee(mesh, spot, festive(2 * count));
    }).drawDistance = sightDistance;
    addSolids(solids, marqueeSolids(spot));
  }
  parent.addChild("Marquees")
      .add<physics::SceneryCollider>(std::make_shared<physics::Scenery>(std::move(solids)))
      .blocksCharacters = false;
}

// The wing reaches from x = 0, its hinge, to about 1. addStartGates scales it along x to the width
// it needs.
void drawWing(MeshBuilder& mesh) {
  mesh.box({0.5f, 0.85f, 0}, {0.96f, 0.9f, 0.06f}, palette::white);
  for (const float height : {0.4f, 1.3f}) mesh.box({0.5f, height, 0}, {0.98f, 0.14f, 0.1f}, palette::blue);
  mesh.beam({0.04f, 0.42f, 0}, {0.96f, 1.28f, 0}, {0.09f, 0.1f}, palette::blue);
}

void drawStalls(MeshBuilder& mesh, int stalls, Lod lod) {
  drawArch(mesh, "START", palette::blue, lod);
  const float width = 2 * halfWidth / float(stalls);
  // There is one partition more than there are stalls, as both outer stalls need a far side. Each
  // runs from the front at z = 0 to 3 m behind it.
  for (int i = 0; i <= stalls; ++i) {
    const float x = width * float(i) - halfWidth;
    for (const float z : {0.0f, -3.0f}) mesh.block({x, 0, z}, {0.16f, 1.55f, 0.16f}, palette::white);
    mesh.box({x, 0.95f, -1.5f}, {0.08f, 0.7f, 3}, palette::blue);
    if (lod == Lod::Near) mesh.blob({x, 1.63f, 0}, Vec3(0.14f), palette::gold, 0);
  }
  for (int i = 0; i < stalls; ++i) {
    const float x = stallAside(i, stalls);
    // The number boards reach up to 6.55, where the banner of the arch begins.
    mesh.box({x, 6, 0}, {1, 1.1f, 0.06f}, festive(i));
    if (lod == Lod::Near) drawLettering(mesh, std::to_string(i + 1), {x, 6}, 0.65f, palette::white);
  }
}

void drawHurdle(MeshBuilder& mesh) {
  for (const float x : steps(0.6f - halfWidth, halfWidth - 0.6f, 1)) {
    mesh.blob({x, 0.55f, 0.1f}, {0.85f, hurdleHeight - 0.45f, 0.5f},
              palette::darkLeaf.shaded(mesh.random.range(1.0f, 1.3f)), 0.1f);
  }
  // Ten boards of a fifth of halfWidth, with middles from -0.9 to 0.9 of it, fill the whole width
  // without a gap.
  for (float i = 0; i < 10; ++i) {
    const float x = halfWidth * (i / 5 - 0.9f);
    mesh.box({x, 0.62f, -0.5f}, {halfWidth / 5, 0.2f, 0.14f}, int(i) % 2 ? palette::white : palette::orange);
  }
  mesh.block({0, 0, -0.55f}, {2 * halfWidth, 0.28f, 0.14f}, palette::white);
  mesh.mirrored([&] {
    mesh.prism({halfWidth - 0.1f, 0, 0}, {{-0.9f, 0}, {-0.9f, 1.4f}, {0, 2.3f}, {0, 0}}, 0.2f, palette::white);
    drawFlag(mesh, {halfWidth, 0, 0}, 4, palette::orange);
  });
}

void drawPuddle(MeshBuilder& mesh) {
  const auto splat = [&](float size, float height, Color color) {
    // The polygon starts with the middle of the puddle, and the shore follows round it.
    std::vector<Vec3> shore{math::up * height};
    // Point 20 falls on point 0 again and closes the shore. For this both waves must come round
    // whole: 20 steps of 90 degrees are five turns, and 20 of 54 are three.
    for (float i = 0; i <= 20; ++i) {
      const float reach =
          size * (1 + 0.07f * std::sin(math::radians(i * 90)) + 0.05f * std::cos(math::radians(i * 54)));
      shore.push_back(math::heading(i * 18) * Vec3(puddleSize.x, 0, puddleSize.y) * (reach / 2) + math::up * height);
    }
    mesh.polygon(shore, color);
  };
  // Mud, wet edge and water are stacked, each smaller than the one before and 2 cm higher, so that
  // they do not flicker against each other.
  splat(1.12f, 0.02f, palette::soil);
  splat(0.9f, 0.04f, palette::darkWood);
  splat(0.68f, 0.06f, math::lerp(palette::water, palette::soil, 0.3f));
  // Steps of 33 degrees put eleven lumps round the edge, the last at 330.
  for (float yaw = 0; yaw < 360; yaw += 33) {
    mesh.blob(math::heading(yaw) * Vec3(puddleSize.x, 0, puddleSize.y) * 0.5f, {0.45f, 0.2f, 0.55f}, palette::soil);
  }
}

}  // namespace

void addRacecourse(scene::Object& parent, const Racecourse& course) {
  const Line& line = course.line;
  const float from = -Racecourse::runUp, to = line.length() + Racecourse::runOut;
  scene::Object& track = parent.addChild("Track");
  // The rail walls stop characters, while the fittings have a collider of their own because
  // `blocksCharacters` is set for a whole collider.
  track.add<physics::SceneryCollider>(railWalls(line));
  track.addChild("Fittings").add<physics::SceneryCollider>(fittingSolids(line)).blocksCharacters = false;
  // Takes a copy of the course, as the drawing is put off and the caller's course may not last
  // until then.
  addBackdrop(track, [course](MeshBuilder& mesh) { drawSurface(mesh, course); });
  const std::vector<float> joints = steps(from, to, stretchLength);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    const auto draw = [line, from = joints[i - 1], to = joints[i]](MeshBuilder& mesh, Lod lod) {
      drawStretch(mesh, line, from, to, lod);
    };
    addStructure(track, draw, 30).drawDistance = sightDistance;
  }
  for (const float end : {from, to}) addStructure(addChildAt(track, "Hedge", line.pose(end)), drawEndHedge);
  addStructure(addChildAt(track, "FinishArch", line.pose(line.length())), drawFinish);

  // The order matters from here on: reserved places and the track go in first, so that tents keep
  // off them, and the countryside comes last, when the list is complete and can be moved away.
  std::vector<Clearing> clearings = course.reserved;
  // Overlapping circles every 6 m or less cover the whole track, with 1.5 m to spare outside the
  // rails.
  for (const float along : steps(from, to, 6)) clearings.push_back({line.point(along), railAside + 1.5f});
  addMarquees(track, line, clearings);
  addCountryside(parent, std::move(clearings), course.season);
}

// The middle of a stall, counted from the left. With 8 stalls, number 0 is at -0.875 of halfWidth
// and number 7 at 0.875. The number boards and the wings both rely on it, and `stalls` must be
// above zero.
float stallAside(int stall, int stalls) { return halfWidth * (float(2 * stall + 1) / float(stalls) - 1); }

GateWings addStartGates(scene::Object& object, int stalls) {
  addStructure(object, [stalls](MeshBuilder& mesh, Lod lod) { drawStalls(mesh, stalls, lod); });
  Solids frame = archSolids();
  const float width = 2 * halfWidth / float(stalls);
  for (int i = 0; i <= stalls; ++i) {
    for (const float z : {0.0f, -3.0f})
      frame.push_back(solidBlock({width * float(i) - halfWidth, 0, z}, Vec3(0.16f, 1.55f, 0.16f)));
  }
  for (int i = 0; i < stalls; ++i) {
    frame.push_back({physics::Shape::box({1, 1.1f, 0.2f}), {{stallAside(i, stalls), 6, 0}, {}}});
  }
  Solids solids;
  // The shapes are gathered about the object's origin and placed with its pose as it is now, so it
  // has to stand where the gates belong before this call.
  addSolids(solids, frame, object.pose());
  object.add<physics::SceneryCollider>(std::make_shared<const physics::Scenery>(std::move(solids))).blocksCharacters =
      false;
  // Half the width of a stall, so that two wings close it.
  const float wingWidth = halfWidth / float(stalls);
  GateWings wings;
  for (int stall = 0; stall < stalls; ++stall) {
    for (const float side : sides) {
      // The hinges sit on the two edges of the stall, one wing width from its middle.
      scene::Object& hinge = object.addChild("Wing", math::right * (stallAside(stall, stalls) + side * wingWidth));
      // The mesh grows from its hinge towards +x, so the right leaf is turned round to reach
      // inwards. Turn and scale stay on the leaf, which leaves the hinge free to swing from zero
      // on either side. The hinges go into the lists in the order of the stalls.
      scene::Object& leaf = hinge.addChild("Leaf", {}, math::euler(0, side < 0 ? 0 : 180, 0));
      leaf.setLocalScale({wingWidth, 1, 1});
      addMesh(leaf, "gate wing", drawWing).drawDistance = 90;
      (side < 0 ? wings.left : wings.right).emplace_back(hinge);
    }
  }
  return wings;
}

void addHurdle(scene::Object& object) { addMesh(object, "hurdle", drawHurdle).drawDistance = sightDistance; }

void addPuddle(scene::Object& object) {
  render::MeshRenderer& renderer = addMesh(object, "puddle", drawPuddle);
  renderer.castsShadow = false;
  // Flat on the ground, it is drawn up to 105 m, half as far as a hurdle.
  renderer.drawDistance = sightDistance / 2;
}

}  // namespace brindlemoor::art
