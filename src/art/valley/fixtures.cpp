/*
 * Draws the smaller things that stand about the farm, the river and the railway, and pairs them
 * with the solids they collide as. `fixtureKinds` joins the two halves: a drawing routine that
 * runs on a mesh builder, and a list of simple shapes that is made on the spot. Both halves write
 * out the same measurements separately, so moving or resizing a part means changing it in both.
 * Several routines draw nothing for the far level, and the others keep just their main masses.
 */
#include "art/valley/carpentry.h"
#include "art/valley/structures.h"

namespace brindlemoor::art {
namespace {

void drawWell(MeshBuilder& mesh, Lod lod) {
  // The setting stays on the builder, so it is put back to 0 before the smooth wooden parts.
  mesh.grain = 0.07f;
  // The profile climbs the outside, crosses the rim and goes down inside to 0.5, which makes a
  // ring 0.3 thick.
  mesh.lathe({}, {{1.15f, -0.4f}, {1.15f, 0.95f}, {0.85f, 0.95f}, {0.85f, 0.5f}}, palette::stone,
             lod == Lod::Near ? 10 : 6);
  mesh.grain = 0;
  // Asks for the far roof even from near by, since one this small needs no courses.
  drawRoof(mesh, {{0.9f, 2.5f}, {0, 3.2f}}, 1.2f, {palette::tile, palette::darkWood, 0.1f, 0.4f}, Lod::Far);
  mesh.mirrored([&] { mesh.block({0.98f, 0.9f, 0}, {0.16f, 1.6f, 0.18f}, palette::darkWood); });
  if (lod == Lod::Far) return;
  // The water lies at 0.6, above the lower end of the lining, and is a little wider than the
  // shaft, so its edge is hidden in the stone.
  mesh.disc({0, 0.6f, 0}, 0.9f, palette::deepWater).rod({-1.2f, 2, 0}, {1.2f, 2, 0}, 0.09f, 0.09f, palette::wood, 5);
  mesh.block({0, 1.5f, 0}, {0.04f, 0.5f, 0.04f}, palette::sand);
  mesh.rod({0, 1.2f, 0}, {0, 1.55f, 0}, 0.16f, 0.22f, palette::steel, 6);
}

void drawTrough(MeshBuilder& mesh, Lod lod) {
  // A solid block serves as the water: its top is at 0.58, and the boards round it rise to 0.7 and
  // 0.76, so the trough looks hollow.
  mesh.block({0, -0.3f, 0}, {2.8f, 0.88f, 0.85f}, palette::water);
  for (const float side : {-1.0f, 1.0f}) {
    mesh.block({0, -0.3f, side * 0.45f}, {3, 1, 0.12f}, palette::wood);
    mesh.block({side * 1.42f, -0.3f, 0}, {0.14f, 1.06f, 1.14f}, palette::darkWood);
  }
  if (lod == Lod::Far) return;
  mesh.cylinder({1.1f, 0, -0.62f}, 0.1f, 1.45f, palette::green, 5);
  mesh.beam({1.1f, 1.2f, -0.6f}, {1.1f, 1.1f, -0.15f}, 0.11f, palette::green);
  mesh.beam({1.1f, 1.5f, -0.55f}, {1.1f, 1.15f, -1.1f}, 0.06f, palette::iron);
}

void drawHaystack(MeshBuilder& mesh, Lod lod) {
  const int sides = lod == Lod::Near ? 9 : 5;
  mesh.grain = 0.05f;
  mesh.lathe({}, {{1.7f, -0.4f}, {1.95f, 1.3f}, {1.7f, 2}}, palette::hay.shaded(0.93f), sides);
  // The thatch starts at 1.6, below the top of the walls at 2, and is wider than they are, which
  // gives it eaves.
  mesh.lathe({}, {{2.1f, 1.6f}, {1.25f, 2.9f}, {0, 3.7f}}, palette::hay, sides);
  if (lod == Lod::Near) mesh.cone({0, 3.4f, 0}, 0.09f, 1.2f, palette::darkWood, 4);
}

void drawBales(MeshBuilder& mesh, Lod lod) {
  for (const Vec3& at : {Vec3(-0.75f, 0.35f, 0), Vec3(0.75f, 0.35f, 0.05f), Vec3(0.05f, 1.08f, 0)}) {
    // The height also sets the turn and the shade. The lower bales at 0.35 turn by 4.2 degrees,
    // and the upper one at 1.08 by about 13 and is a little lighter.
    const auto bale = mesh.at(at, {0, at.y * 12, 0});
    mesh.box({}, {1.42f, 0.74f, 1}, palette::hay.shaded(0.94f + at.y * 0.08f));
    if (lod == Lod::Far) continue;
    // Slightly larger than the bale in height and depth, so that the bands show on its faces.
    for (const float x : {-0.35f, 0.35f}) mesh.block({x, -0.37f, 0}, {0.06f, 0.76f, 1.03f}, palette::wood);
  }
}

void drawBarrels(MeshBuilder& mesh, Lod lod) {
  // One block stands for both barrels. The cast drops the builder that `block` returns, so the
  // call can be returned from a void function.
  if (lod == Lod::Far) return (void)mesh.block({}, {1.7f, 1, 0.8f}, palette::wood);
  for (const float x : {-0.5f, 0.5f}) {
    // The small z, 0.1 one way or the other, keeps the pair from standing exactly in line.
    mesh.lathe({x, 0, x * 0.2f}, {{0.38f, -0.1f}, {0.48f, 0.5f}, {0.38f, 1.1f}, {0, 1.1f}}, palette::wood, 7);
    for (const float height : {0.22f, 0.75f}) {
      mesh.lathe({x, height, x * 0.2f}, {{0.46f, 0}, {0.46f, 0.07f}}, palette::iron, 7);
    }
  }
}

void drawScarecrow(MeshBuilder& mesh, Lod lod) {
  mesh.block({0, -0.3f, 0}, {0.12f, 1.6f, 0.12f}, palette::darkWood);
  mesh.block({0, 1.05f, 0}, {0.62f, 0.85f, 0.3f}, palette::blue).box({0, 1.75f, 0}, {1.7f, 0.24f, 0.24f}, palette::red);
  if (lod == Lod::Far) return;
  mesh.blob({0, 2.15f, 0}, Vec3(0.29f), palette::sand, 0);
  mesh.lathe({0, 2.3f, 0}, {{0, 0}, {0.55f, 0}, {0.24f, 0.1f}, {0, 0.5f}}, palette::thatch, 6);
  mesh.mirrored([&] {
    mesh.rod({0.8f, 1.75f, 0}, {1.12f, 1.68f, 0}, 0, 0.16f, palette::hay, 4);
    mesh.panel({0.09f, 2.18f, 0.27f}, {0.06f, 0.06f}, palette::ink);
  });
}

void drawSignpost(MeshBuilder& mesh, Lod lod) {
  if (lod == Lod::Far) return;
  mesh.block({0, -0.3f, 0}, {0.17f, 3, 0.17f}, palette::darkWood);
  const Color paints[] = {palette::cream, palette::hay, palette::tile};
  for (int i = 0; i < 3; ++i) {
    // Each board is 0.42 lower than the last and turned 100 degrees further. The pose ends with
    // each pass, so the turns don't add up.
    const auto pointing = mesh.at({0, 2.4f - 0.42f * float(i), 0}, {0, 100.0f * float(i), 0});
    mesh.prism({0, 0, 0.1f}, {{-0.3f, -0.15f}, {-0.3f, 0.15f}, {0.85f, 0.15f}, {1.1f, 0}, {0.85f, -0.15f}}, 0.06f,
               paints[i]);
  }
}

void drawLamp(MeshBuilder& mesh, Lod lod) {
  mesh.lathe({}, {{0.2f, -0.2f}, {0.08f, 0.7f}, {0.06f, 3}}, palette::iron, 4);
  if (lod == Lod::Far) return;
  // Both profiles begin on the axis, which closes the lantern and its hood from below.
  mesh.lathe({0, 3, 0}, {{0, 0}, {0.18f, 0}, {0.3f, 0.5f}}, palette::lamplight, 4);
  mesh.lathe({0, 3.5f, 0}, {{0, 0}, {0.4f, 0}, {0, 0.32f}}, palette::iron, 4);
}

void drawLogs(MeshBuilder& mesh, Lod lod) {
  if (lod == Lod::Far) return (void)mesh.gable({}, {2.8f, 1.8f, 4.4f}, palette::bark);
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3 - layer; ++i) {
      // Each layer holds one log fewer and is shifted by half a spacing: x is -0.76, 0 and 0.76 at
      // the bottom, then -0.38 and 0.38, then 0. Logs of radius 0.4 at these distances overlap
      // slightly, and the lowest sink 0.1 into the ground.
      const Vec3 middle{0.76f * (float(i - 1) + 0.5f * float(layer)), 0.3f + 0.64f * float(layer), 0};
      const Vec3 half{0, 0, mesh.random.range(2.0f, 2.3f)};
      mesh.rod(middle - half, middle + half, 0.4f, 0.4f, palette::bark, 6);
      // A thinner, paler log that is 1% longer, so it shows as the cut wood at both ends.
      mesh.rod(middle - half * 1.01f, middle + half * 1.01f, 0.32f, 0.32f, palette::lightWood, 6);
    }
  }
}

void drawBench(MeshBuilder& mesh, Lod lod) {
  if (lod == Lod::Far) return;
  mesh.box({0, 0.6f, 0}, {2.2f, 0.08f, 0.6f}, palette::green);
  for (const float height : {0.85f, 1.12f}) mesh.box({0, height, -0.3f}, {2.2f, 0.2f, 0.06f}, palette::green);
  mesh.mirrored([&] {
    mesh.block({0.9f, -0.2f, 0.2f}, {0.09f, 0.78f, 0.09f}, palette::iron);
    // The rear legs go on up to 1.2, behind the boards of the back.
    mesh.block({0.9f, -0.2f, -0.36f}, {0.09f, 1.4f, 0.09f}, palette::iron);
  });
}

/// The railway's signal.
void drawSignal(MeshBuilder& mesh, Lod lod) {
  mesh.block({0, -0.3f, 0}, {0.22f, 5.8f, 0.22f}, palette::white);
  // The pose is the arm's pivot. Tilted by 25 degrees, the arm reaches 1.5 to one side of it and
  // 0.3 to the other.
  const auto arm = mesh.at({0, 4.9f, 0.16f}, {0, 0, 25});
  mesh.box({0.6f, 0, 0}, {1.8f, 0.34f, 0.08f}, palette::red);
  // A little thicker than the arm, so the stripe shows on both of its faces.
  if (lod == Lod::Near) mesh.box({1.15f, 0, 0}, {0.22f, 0.35f, 0.11f}, palette::white);
}

/// A row along x.
void drawSunflowers(MeshBuilder& mesh, Lod lod) {
  if (lod == Lod::Far) return;
  // Seven plants, from -2.4 to 2.4. The limit of 2.5 leaves room for rounding, which might
  // otherwise drop the last one.
  for (float x = -2.4f; x < 2.5f; x += 0.8f) {
    const float height = mesh.random.range(1.5f, 2.1f);
    const auto plant = mesh.at({x, 0, mesh.random.range(-0.25f, 0.25f)}, {0, mesh.random.range(-25.0f, 25.0f), 0});
    mesh.lathe({}, {{0.06f, -0.3f}, {0, height + 0.2f}}, palette::leaf, 3);
    mesh.sheet({{0, 0.7f, 0}, {0.42f, 1.1f, 0.1f}, {0, 0.95f, 0}, {-0.4f, 1.2f, 0.1f}}, palette::leaf);
    // Set within the plant's own pose, so the head turns with its stem and then tips forward by 70
    // degrees.
    const auto head = mesh.at({0, height, 0.08f}, {70, 0, 0});
    mesh.lathe({}, {{0, -0.1f}, {0.34f, 0}, {0, 0}}, palette::yellow, 7)
        .disc({0, 0.02f, 0}, 0.16f, palette::darkWood, 6);
  }
}

/// Two rows along z, which just break the surface and show where the river is shallow.
void drawFordStones(MeshBuilder& mesh, Lod lod) {
  if (lod == Lod::Far) return;
  mesh.mirrored([&] {
    // Eight stones to a row, from -5.2 to 5.3.
    for (float z = -5.2f; z < 5.5f; z += 1.5f) {
      const float radius = mesh.random.range(0.42f, 0.6f);
      // The base is wider than the shoulder and starts 0.3 below the origin, so the stones look
      // embedded.
      mesh.lathe({mesh.random.range(3.7f, 4.3f), 0, z}, {{radius * 1.3f, -0.3f}, {radius, 0.38f}, {0, 0.42f}},
                 palette::stone.shaded(mesh.random.range(1.0f, 1.15f)), 5);
    }
  });
}

/// A rowing boat pulled up on the shore.
void drawBoat(MeshBuilder& mesh, Lod lod) {
  // The hull is turned on the lathe as a round bowl and squeezed to 0.42 across: a rim of radius 2
  // comes out 4 long and 1.68 wide.
  const auto hull = mesh.at({0, -0.05f, 0}, {4, 0, 7}, {0.42f, 1, 1});
  // Three profiles that share their rims: the outside, the gunwale, and the inside with its floor.
  mesh.lathe({}, {{1.3f, 0}, {2, 0.55f}}, palette::blue, 10);
  mesh.lathe({}, {{2, 0.55f}, {2.08f, 0.68f}, {1.85f, 0.68f}}, palette::white, 10);
  mesh.lathe({}, {{1.85f, 0.68f}, {1.3f, 0.25f}, {0, 0.25f}}, palette::lightWood, 10);
  if (lod == Lod::Far) return;
  // The lengths are squeezed as well, so a seat of 3.2 spans about 1.34.
  for (const float z : {-0.7f, 0.6f}) mesh.box({0, 0.52f, z}, {3.2f, 0.06f, 0.35f}, palette::wood);
}

/// A box whose middle is at `centre`, turned by `rotation`.
Solid solidBox(Vec3 centre, Vec3 size, Quat rotation = {}) { return {physics::Shape::box(size), {centre, rotation}}; }

/// Its stone ring, the posts, the roof on them, and the windlass with its bucket over the shaft.
Solids wellSolids() {
  Solids solids;
  // Eight blocks approximate the ring and leave the shaft open. An octagon whose flats lie 1.15
  // from the middle has sides of 2 * 1.15 * tan(22.5) = 0.95, so the blocks meet at their outer
  // corners.
  for (int side = 0; side < 8; ++side) {
    const float yaw = 22.5f + 45.0f * float(side);
    solids.push_back(solidBlock(math::heading(yaw) * 1.0f, {0.95f, 0.95f, 0.3f}, yaw));
  }
  for (const float x : {-0.98f, 0.98f}) solids.push_back(solidPost({x, 0, 0}, 0.1f, 2.4f));
  for (const float x : {-1.0f, 1.0f}) {
    const Vec3 eave{x * 1.22f, 2.25f, 0}, ridge{0, 3.2f, 0};
    // The rotation lays the box's z up the slope from eave to ridge, which is why its depth is the
    // distance between them. Raising it by 0.07, half its thickness, brings its underside close to
    // the line of the roof.
    solids.push_back(solidBox((eave + ridge) / 2.0f + Vec3(x * 0.02f, 0.07f, 0), {2, 0.14f, glm::distance(eave, ridge)},
                              math::lookRotation(ridge - eave)));
  }
  solids.push_back(solidBox({0, 3.33f, 0}, {0.4f, 0.26f, 2.1f}));
  // A capsule stands upright until it is turned, so 90 degrees about z lays this one along x. Its
  // length is the rod's 2.4 plus a radius of 0.09 at either end.
  solids.push_back({physics::Shape::capsule(0.09f, 2.58f), {{0, 2, 0}, math::euler(0, 0, 90)}});
  solids.push_back({physics::Shape::capsule(0.2f, 0.55f), {{0, 1.375f, 0}, {}}});
  return solids;
}

// Each fitted to what is drawn, where a horse or a camera meets it.

Solids troughSolids() { return {solidBlock({}, {3, 0.72f, 1.1f}), solidPost({1.1f, 0, -0.62f}, 0.1f, 1.35f)}; }

/// The walls, the thatch above their eaves, and its pole.
Solids haystackSolids() { return {solidPost({}, 1.9f, 1.3f), solidPost({}, 0.6f, 3.1f), solidPost({}, 0.08f, 4.5f)}; }

/// Two bales side by side, and one on top of them.
Solids balesSolids() {
  // The lower pair shares one block. The turns of 4 and 13 degrees are those that `drawBales`
  // works out from the heights.
  return {solidBlock({}, {2.9f, 0.72f, 1.1f}, 4), solidBlock({0.05f, 0.71f, 0}, {1.45f, 0.74f, 1.05f}, 13)};
}

/// The post up to the hat's peak, the outstretched arms and the brim.
Solids scarecrowSolids() {
  // The arms' 2.56 takes in the hands, which end at 1.12 + 0.16 = 1.28 on either side.
  return {solidPost({}, 0.25f, 2.5f), solidBox({0, 1.75f, 0}, {2.56f, 0.32f, 0.32f}),
          solidBox({0, 2.36f, 0}, {1, 0.12f, 1})};
}

Solids signpostSolids() {
  Solids solids{solidPost({}, 0.12f, 2.6f)};
  for (int i = 0; i < 3; ++i) {
    // The boards' outline runs from -0.3 to 1.1, so its middle is 0.4 out from the post. That
    // offset has to be turned along with the board, because solids are placed in the signpost's
    // own space.
    const Quat pointing = math::euler(0, 100.0f * float(i), 0);
    solids.push_back(
        solidBox(Vec3(0, 2.4f - 0.42f * float(i), 0) + pointing * Vec3(0.4f, 0, 0.1f), {1.4f, 0.3f, 0.08f}, pointing));
  }
  return solids;
}

/// The post, and the lantern with its hood on top.
Solids lampSolids() {
  // Centred on 3.41 with a length of 0.82, the capsule spans 3 to 3.82, from the foot of the
  // lantern to the peak of its hood.
  return {solidPost({}, 0.15f, 2.95f), {physics::Shape::capsule(0.32f, 0.82f), {{0, 3.41f, 0}, {}}}};
}

/// The seat, and the back that rises behind it.
Solids benchSolids() { return {solidBlock({}, {2.2f, 0.64f, 0.66f}), solidBlock({0, 0, -0.3f}, {2.2f, 1.22f, 0.1f})}; }

/// The post to its top, and its arm.
Solids signalSolids() {
  // The same tilt as in `drawSignal`. The arm's middle lies 0.6 from the pivot, so it has to be
  // turned into place as well.
  const Quat arm = math::euler(0, 0, 25);
  return {solidPost({}, 0.16f, 5.34f),
          solidBox(Vec3(0, 4.9f, 0.16f) + arm * Vec3(0.6f, 0, 0), {1.8f, 0.34f, 0.1f}, arm)};
}

/// Log by log, as they are stacked.
Solids logsSolids() {
  Solids solids;
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3 - layer; ++i) {
      const Vec3 middle{0.76f * (float(i - 1) + 0.5f * float(layer)), 0.3f + 0.64f * float(layer), 0};
      // The drawn logs vary in length between 4 and 4.6, and the solids settle on 4.5 for all of
      // them. The turn about x lays them along z.
      solids.push_back({physics::Shape::capsule(0.4f, 4.5f), {middle, math::euler(90, 0, 0)}});
    }
  }
  return solids;
}

}  // namespace

// Sunflowers and ford stones are listed without solids, so they add nothing to collide with. The
// barrels share one block that covers both.
std::vector<StructureKind> fixtureKinds() {
  return {
      {"well", drawWell, wellSolids(), false, palette::stone},
      {"trough", drawTrough, troughSolids()},
      {"haystack", drawHaystack, haystackSolids(), false, palette::hay},
      {"bales", drawBales, balesSolids(), false, palette::hay},
      {"barrels", drawBarrels, {solidBlock({}, {1.9f, 1.1f, 1})}},
      {"scarecrow", drawScarecrow, scarecrowSolids()},
      {"signpost", drawSignpost, signpostSolids()},
      {"lamp", drawLamp, lampSolids()},
      {"bench", drawBench, benchSolids()},
      {"signal", drawSignal, signalSolids()},
      {"sunflowers", drawSunflowers},
      {"ford_stones", drawFordStones},
      {"logs", drawLogs, logsSolids()},
      {"boat", drawBoat, {solidBlock({}, {1.6f, 0.7f, 3.8f})}, false, palette::blue},
  };
}

}  // namespace brindlemoor::art
