/*
 * Builds the inside of a stable as three children of one object: the building with the view
 * outside, the glowing glass, and the loose clutter. The stalls line the back at +z and the viewer
 * looks from -z, so most pieces there are turned by 180 degrees. Windows and lanterns are drawn by
 * one function into two builders, and each of the two meshes keeps just the half it needs. The
 * constants at the top tie walls, posts, beams and furniture together, so moving one moves what
 * leans on it. A pose from `at` holds until its variable goes out of scope, so the inner braces
 * matter.
 */
#include "art/stable.h"

#include "art/mesh_cache.h"
#include "art/stable_furniture.h"
#include "art/valley/fences.h"
#include "art/valley/plants.h"

namespace brindlemoor::art {
namespace {

using namespace palette;
using namespace stable;

// `frontWall` is a negative position, so `-2 * frontWall` below is a length of 14. Side walls and
// ceiling are centred on z = 0 and thus run on past the back wall to z = 7.
constexpr float halfWidth = 7.5f, backWall = 6.2f, frontWall = -7, stallFront = 3.2f;
constexpr float wallHeight = 5, beamHeight = 3.5f, stallWidth = 3;
constexpr Color boards = Color::hex(0xe2cba6), flooring = Color::hex(0x9a7b5e), paint = Color::hex(0x3f8a78);
/// The open door in the back wall, left of the stalls.
constexpr float doorLeft = -6.6f, doorRight = -3.4f, doorHeight = 3.1f;
// The middle of the leftmost stall. The stalls are centred at -1.2, 1.8 and 4.8, with posts at
// -2.7, 0.3, 3.3 and 6.3.
constexpr float firstStall = -1.2f;

float stallMiddle(int index) { return firstStall + stallWidth * float(index); }

/// Upright boards on the plane z = 0, which darken towards the roof.
void drawPlanks(MeshBuilder& mesh, float left, float right, float bottom, float top, Color color) {
  // Boards are stretched to fill the width exactly: 10.9 wide gives 36 boards of about 0.303.
  // Narrow pieces still get one.
  const int count = std::max(1, int((right - left) / 0.3f));
  const float width = (right - left) / float(count), middle = (top + bottom) / 2;
  const auto draw = [&] {
    // A darker sheet just behind the boards, which shows through the gaps of 0.022 between them.
    mesh.panel({(left + right) / 2, middle, -0.01f}, {right - left, top - bottom}, color.shaded(0.78f));
    for (int plank = 0; plank < count; ++plank) {
      mesh.panel({left + width * (float(plank) + 0.5f), middle, 0}, {width - 0.022f, top - bottom}, color);
    }
  };
  // The shade falls from 1.05 at height 0 to 0.675 at height 5.
  mesh.retouched(draw, [](auto& vertex) { vertex.color = vertex.color.shaded(1.05f - vertex.position.y * 0.075f); });
}

void drawWindow(MeshBuilder& mesh, MeshBuilder& glow, const Pose& pose) {
  // Both builders need the same pose, or the glass would part from its frame.
  auto onWall = mesh.at(pose);
  auto alsoOnWall = glow.at(pose);
  glow.panel({0, 0, 0.02f}, {1.2f, 0.9f}, Color::hex(0xcdeeff));
  // The middle bar is thin and the outer two are thick, so that one loop makes both the cross and
  // the frame.
  for (const float x : {-0.6f, 0.0f, 0.6f}) mesh.box({x, 0, 0.04f}, {x == 0 ? 0.04f : 0.1f, 1, 0.08f}, cream);
  for (const float y : {-0.47f, 0.0f, 0.47f}) mesh.box({0, y, 0.045f}, {1.3f, y == 0 ? 0.04f : 0.1f, 0.08f}, cream);
}

/// The windows and the lanterns, whose glass goes into `glow`.
void drawFittings(MeshBuilder& mesh, MeshBuilder& glow) {
  for (int index = 0; index < 3; ++index) {
    // The left edge of the stall, so the lanterns hang from the first three posts and the fourth
    // has none.
    const float post = stallMiddle(index) - stallWidth / 2;
    drawWindow(mesh, glow, {{stallMiddle(index), 2.3f, backWall}, math::euler(0, 180, 0)});
    mesh.beam({post, 2.7f, stallFront}, {post, 2.7f, stallFront - 0.45f}, 0.03f, iron);
    drawLantern(mesh, glow, {post, 2.7f, stallFront - 0.42f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {-4.2f, -1.2f})
      drawWindow(mesh, glow, {{side * halfWidth, 2.3f, z}, math::euler(0, -90 * side, 0)});
  }
}

void drawFloor(MeshBuilder& mesh) {
  constexpr float width = 0.42f, length = 2.5f;
  // Its top lies at -0.03, a hair below the boards, so it is what shows in the gaps between them.
  mesh.block({0, -0.12f, (backWall + frontWall) / 2}, {2 * halfWidth, 0.09f, backWall - frontWall}, darkWood);
  int row = 0;
  for (float z = backWall - width / 2; z > frontWall; z -= width, ++row) {
    // Each row is shifted by a third of a board against the last, so joints line up again only
    // after three rows. Starting left of the wall keeps the shifted rows full.
    for (float x = -halfWidth - float(row % 3) * length / 3; x < halfWidth; x += length) {
      const float left = x + 0.008f, right = x + length - 0.008f, near = z - 0.2f, far = z + 0.2f, y = -0.02f;
      mesh.quad({left, y, near}, {left, y, far}, {right, y, far}, {right, y, near}, flooring);
    }
  }
  for (int straw = 0; straw < 700; ++straw) {
    // The cube crowds the straw near the stalls: half of it lies within 0.875 of them, and none
    // farther than 7.
    const float fromStalls = std::pow(mesh.random.range(0.0f, 1.0f), 3.0f) * 7;
    // At -0.016 the straw lies between the boards at -0.02 and the rug, whose lowest disc is at
    // -0.009.
    const Vec3 start{mesh.random.range(-halfWidth, halfWidth), -0.016f, stallFront - fromStalls};
    const float yaw = mesh.random.range(0.0f, 360.0f);
    mesh.sheet({start, start + math::heading(yaw) * 0.26f, start + math::heading(yaw + 90) * 0.022f}, hay);
  }
}

void drawRug(MeshBuilder& mesh) {
  float height = -0.012f;
  for (const auto& [radius, color] :
       {std::pair(1.85f, paint), {1.72f, cream}, {1.66f, barnRed}, {1.5f, cream}, {1.44f, paint.shaded(1.05f)}}) {
    // Each smaller disc lies 0.003 above the last, so the larger ones stay visible as rings
    // without flickering.
    mesh.disc({0, height += 0.003f, 0}, radius, color, 48);
  }
}

void drawStallFront(MeshBuilder& mesh) {
  constexpr float half = stallWidth / 2, height = 1.15f, door = 0.7f;
  drawPlanks(mesh, -half, half, 0, height, paint);
  mesh.box({0, height, 0}, {stallWidth, 0.1f, 0.16f}, lightWood).box({0, 0.08f, 0}, {stallWidth, 0.16f, 0.1f}, cream);
  mesh.box({0, 2.55f, 0}, {stallWidth, 0.12f, 0.12f}, wood);
  mesh.mirrored([&] {
    mesh.box({door, 1.27f, 0.01f}, {0.11f, 2.54f, 0.12f}, cream);
    // Together with its mirror image this brace makes the cross on the door.
    mesh.beam({door, 0.14f, 0.02f}, {-door, height - 0.08f, 0.025f}, {0.05f, 0.1f}, cream);
    // Four bars on each side, from the ledge up to the rail at 2.55. The middle stays open for the
    // horse's head.
    for (float x = door + 0.18f; x < half - 0.1f; x += 0.17f) mesh.cylinder({x, height, 0}, 0.014f, 1.4f, iron, 4);
  });
  auto aboveDoor = mesh.at({0, 2.6f, 0.07f});
  drawHorseshoe(mesh);
}

void drawStalls(MeshBuilder& mesh) {
  constexpr std::array rosettes{red, blue, yellow, purple};
  // Three stalls need four posts, so the last round draws just a post with its partition, braces
  // and rosette.
  for (int index = 0; index < 4; ++index) {
    const float middle = stallMiddle(index), left = middle - stallWidth / 2;
    mesh.block({left, -0.02f, stallFront}, {0.26f, wallHeight, 0.26f}, darkWood);
    mesh.block({left, -0.02f, (stallFront + backWall) / 2}, {0.1f, 1.3f, backWall - stallFront}, paint.shaded(0.9f));
    for (const float side : {-0.8f, 0.8f}) {
      mesh.beam({left, beamHeight - 0.8f, stallFront}, {left + side, beamHeight, stallFront}, 0.13f, darkWood);
    }
    {
      // This pose must end before the bunting and the stall front, which are placed in the room's
      // own space.
      auto onPost = mesh.at({left, 1.75f, stallFront - 0.13f}, {0, 180, 0});
      drawRosette(mesh, rosettes[index]);
    }
    // There is no stall to the right of the last post.
    if (index == 3) break;
    drawBunting(mesh, {left, 3.3f, stallFront - 0.2f}, {left + stallWidth, 3.3f, stallFront - 0.2f});
    auto front = mesh.at({middle, -0.02f, stallFront}, {0, 180, 0});
    drawStallFront(mesh);
  }
}

void drawWalls(MeshBuilder& mesh) {
  {
    auto back = mesh.at({0, -0.02f, backWall}, {0, 180, 0});
    // Turned by 180 degrees, the wall's x runs against the room's. The door from -6.6 to -3.4 is
    // therefore 3.4 to 6.6 here, and the middle piece begins above it.
    drawPlanks(mesh, -halfWidth, -doorRight, 0, wallHeight, boards);
    drawPlanks(mesh, -doorRight, -doorLeft, doorHeight, wallHeight, boards);
    drawPlanks(mesh, -doorLeft, halfWidth, 0, wallHeight, boards);
    for (const float x : {-doorLeft, -doorRight}) mesh.block({x, 0, 0}, {0.22f, doorHeight, 0.3f}, cream);
    mesh.box({-(doorLeft + doorRight) / 2, doorHeight, 0}, {doorRight - doorLeft + 0.5f, 0.24f, 0.34f}, cream);
  }
  for (const float side : {-1.0f, 1.0f}) {
    // The wall's x runs towards +z on the right and towards -z on the left. Multiplying by `side`
    // below therefore puts rail and shelf at z = 1.2 on both walls, clear of the windows.
    const Quat facing = math::euler(0, -90 * side, 0);
    auto wall = mesh.at(Pose{{side * halfWidth, -0.02f, 0}, facing});
    drawPlanks(mesh, frontWall, -frontWall, 1.15f, wallHeight, boards);
    drawPlanks(mesh, frontWall, -frontWall, 0, 1.15f, paint);
    mesh.box({0, 1.15f, 0}, {-2 * frontWall, 0.1f, 0.12f}, lightWood);
    for (const float x : {-2.6f, 2.6f}) mesh.block({x, 0, 0}, {0.26f, wallHeight, 0.26f}, darkWood);
    {
      // In a scope of its own, or the shelf would be placed relative to the rail.
      auto rail = mesh.at({side * 1.2f, 1.95f, 0});
      drawBlanketRail(mesh);
    }
    auto shelf = mesh.at({side * 1.2f, 2.45f, 0});
    drawTrophyShelf(mesh);
  }
  auto front = mesh.at({0, -0.02f, frontWall});
  drawPlanks(mesh, -halfWidth, halfWidth, 0, wallHeight, boards);
}

void drawLoft(MeshBuilder& mesh) {
  mesh.box({0, wallHeight, 0}, {2 * halfWidth, 0.1f, -2 * frontWall}, darkWood);
  mesh.box({0, beamHeight, stallFront}, {2 * halfWidth, 0.28f, 0.3f}, darkWood);
  // Rests on the beam, whose top is at 3.64, and its own top at 3.7 carries the bales.
  mesh.box({0, beamHeight + 0.17f, (stallFront + backWall) / 2}, {2 * halfWidth, 0.06f, backWall - stallFront}, wood);
  // Covers the stretch left of the first post; the rest hangs from post to post in `drawStalls`.
  drawBunting(mesh, {-halfWidth, 3.3f, stallFront - 0.2f}, {firstStall - stallWidth / 2, 3.3f, stallFront - 0.2f});
  for (const float x : {-6.2f, -5.0f, -2.4f, -1.2f, 0.0f, 2.9f, 4.1f, 6.3f}) {
    auto bale = mesh.at({x, beamHeight + 0.2f, stallFront + 0.35f}, {0, mesh.random.range(-9.0f, 9.0f), 0});
    drawBale(mesh);
  }
}

void drawClutter(MeshBuilder& mesh) {
  const auto put = [&](Vec3 place, Vec3 turn, const std::function<void(MeshBuilder&)>& draw) {
    // Places are given from height 0, and this lowers them onto the floorboards.
    auto there = mesh.at(place - Vec3(0, 0.02f, 0), turn);
    draw(mesh);
  };
  // The third and sixth bales lie at 0.52, the height of one bale, across the two before them.
  for (const Vec3& place : {Vec3(-6.6f, 0, 2.6f),
                            {-5.45f, 0, 2.5f},
                            {-6.1f, 0.52f, 2.55f},
                            {6.6f, 0, 2.3f},
                            {5.45f, 0, 2.4f},
                            {6.1f, 0.52f, 2.35f},
                            {6.7f, 0, -2.4f}}) {
    put(place, {0, mesh.random.range(-12.0f, 12.0f), 0}, drawBale);
  }
  for (const Vec3& place : {Vec3(-2.75f, 0, 2.55f), {6.8f, 0, -0.6f}}) put(place, {}, drawBarrelOfApples);
  for (const Vec3& place : {Vec3(3.1f, 0, 2.7f), {3.7f, 0, 2.75f}, {-6.9f, 0, 1.4f}}) put(place, {}, drawSack);
  put({-2.05f, 0, 2.3f}, {}, [](MeshBuilder& into) { drawBucket(into, blue); });
  put({0.9f, 0, 2.75f}, {}, [](MeshBuilder& into) { drawBucket(into, red); });
  // Tipped so that the tines come to rest near z = 3.1, just short of the stall front at 3.2.
  put({2.6f, 0, 2.75f}, {11, 0, 0}, drawPitchfork);
}

void drawOutside(MeshBuilder& mesh) {
  // Begins at the back wall, so no grass lies under the floor.
  mesh.block({0, -0.2f, backWall + 60}, {240, 0.15f, 120}, grass);
  for (const Vec3& hill : {Vec3(-50, 0, 90), {-10, -2, 100}, {-90, -1, 75}})
    mesh.blob(hill, {36, 11, 20}, lushGrass, 0.06f, 1);
  std::vector<Vec3> posts;
  for (float x = -30; x < 12; x += fenceSpan) posts.push_back({x, -0.05f, 15});
  drawFence(mesh, Fence::White, posts);
  for (const auto& [place, kind] : {std::pair(Vec3(-17, 0, 34), Tree::Apple),
                                    {{-29, 0, 42}, Tree::Oak},
                                    {{-8, 0, 44}, Tree::Cherry},
                                    {{-34, 0, 30}, Tree::Birch}}) {
    auto there = mesh.at(place, {}, Vec3(0.7f));
    drawTree(mesh, kind);
  }
}

void drawLights(MeshBuilder& glow) {
  // The frames are thrown away here, as `drawBuilding` draws them; it throws away the glass in
  // return. A change to the fittings thus reaches both meshes.
  MeshBuilder frames;
  drawFittings(frames, glow);
}

void drawBuilding(MeshBuilder& mesh) {
  MeshBuilder glass;
  drawFittings(mesh, glass);
  // Applies to what is drawn from here until it is set back, so fittings, rug and landscape go
  // without.
  mesh.grain = 0.05f;
  drawFloor(mesh);
  drawWalls(mesh);
  drawStalls(mesh);
  drawLoft(mesh);
  mesh.grain = 0;
  drawRug(mesh);
  drawOutside(mesh);
}

}  // namespace

void addStableInterior(scene::Object& parent) {
  // The building casts no shadow, so that the sun can stand in for its lamps.
  addMesh(parent.addChild("Building"), "stable building", drawBuilding).castsShadow = false;
  // Unlit, so that the glass keeps its full brightness whichever way it faces the sun.
  const render::MaterialPtr unlit = cachedMaterial("stable lights", {.shading = render::Shading::Unlit});
  addMesh(parent.addChild("Lights"), "stable lights", drawLights, unlit).castsShadow = false;
  addMesh(parent.addChild("Clutter"), "stable clutter", drawClutter);
}

render::MaterialPtr stableSky() {
  // The sun stands high on the viewer's side, at -z, and so lights the stall fronts. It could not
  // get in if the building cast a shadow.
  return cachedMaterial("stable sky", {.sky = render::Sky{.toSun = {-0.35f, 0.72f, -0.6f},
                                                          .sunlight = {0.46f, 0.4f, 0.3f},
                                                          .skyLight = {0.7f, 0.67f, 0.66f},
                                                          .groundLight = {0.66f, 0.58f, 0.5f}}});
}

// Index 0 to 2, from left to right. The horse stands on the floorboards 0.85 behind the door and
// faces -z.
Pose stable::stall(int index) { return {{stallMiddle(index), -0.02f, stallFront + 0.85f}, math::euler(0, 180, 0)}; }

}  // namespace brindlemoor::art
