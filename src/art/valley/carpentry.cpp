/*
 * Supplies the parts from which buildings are put together: walls, roofs, boards, windows, doors
 * and chimneys. A gable lists the right half of the end wall's outline from the eaves up to the
 * ridge at x = 0, and walls, boards and roof derive their shape from it, so they fit when given
 * the same one. Things fixed to a wall are drawn on the plane z = 0, and `onWalls` sets that plane
 * to each of four sides in turn. Layers on a wall differ by small steps in z, which decide what
 * covers what. At far detail the small parts are left out.
 */
#include "art/valley/carpentry.h"

namespace brindlemoor::art {
namespace {

constexpr float footingHeight = 0.45f;

float heightOf(const Gable& gable, float x) {
  for (std::size_t i = 1; i < gable.size(); ++i) {
    const Vec2 low = gable[i - 1], high = gable[i];
    // Goes from the eaves inwards and takes the first piece whose inner end lies no farther out
    // than x. With points (3, 2.5) and (0, 5), x = 1.5 gives 3.75.
    if (std::abs(x) >= high.x) return math::lerp(low.y, high.y, math::inverseLerp(low.x, high.x, std::abs(x)));
  }
  return gable.back().y;
}

/// Rows of tiles from `low` up to `high`, each lapping over the one below.
void drawCourses(MeshBuilder& mesh, Vec2 low, Vec2 high, float length, Color color) {
  // `lap` is at right angles to the slope and points out of the roof.
  const Vec2 slope = glm::normalize(high - low), lap = Vec2(slope.y, -slope.x) * 0.1f;
  // Whole numbers, so rows and tiles are stretched to fit: a slope of 5 gets 5 rows, and a length
  // of 9 gets 3 tiles.
  const float rows = std::round(glm::distance(low, high) / 1.05f), tiles = std::round(length / 2.6f);
  for (float row = 0; row < rows; ++row) {
    // The foot is lifted by the full lap and the head by only 0.15 of it, so each head ends under
    // the foot of the next row.
    const Vec2 foot = math::lerp(low, high, row / rows), head = math::lerp(low, high, (row + 1) / rows) + lap * 0.15f;
    const auto along = [&](float tile) { return (math::clamp01(tile / tiles) - 0.5f) * length; };
    // The dark riser that closes the step under the row's lower edge.
    mesh.quad(Vec3(foot, along(0)), Vec3(foot + lap, along(0)), Vec3(foot + lap, along(tiles)),
              Vec3(foot, along(tiles)), color.shaded(0.72f));
    // Odd rows begin half a tile early, and `along` trims what sticks out. With 3 tiles they get 4
    // pieces, the outer two half as wide.
    for (float tile = -0.5f * std::fmod(row, 2.0f); tile < tiles; ++tile) {
      mesh.quad(Vec3(foot + lap, along(tile)), Vec3(head, along(tile)), Vec3(head, along(tile + 1)),
                Vec3(foot + lap, along(tile + 1)), color.shaded(mesh.random.range(0.93f, 1.07f)));
    }
  }
}

}  // namespace

void drawWalls(MeshBuilder& mesh, const Gable& gable, float length, Color color) {
  const float half = gable.front().x;
  std::vector<Vec2> outline{{-half, 0}};
  for (const Vec2& point : gable) outline.emplace_back(-point.x, point.y);
  // Skips the ridge, which the left half has already added, so the point isn't doubled.
  outline.insert(outline.end(), gable.rbegin() + 1, gable.rend());
  outline.emplace_back(half, 0);
  mesh.prism({}, outline, length, color);
  // The footing reaches 1 below the ground, so the walls meet it even where it falls away.
  mesh.block({0, -1, 0}, {2 * half + 0.2f, 1 + footingHeight, length + 0.2f}, palette::stone);
}

void drawRoof(MeshBuilder& mesh, const Gable& gable, float length, const Roofing& roofing, Lod lod) {
  Gable under = gable, over;
  // Extends the eaves along the slope, so the overhang also hangs lower than the wall's top.
  under.front() += glm::normalize(gable[0] - gable[1]) * roofing.overhang;
  // The ridge point moves only upwards, because any sideways shift would open a gap between the
  // mirrored halves.
  for (const Vec2& point : under) over.push_back(point + Vec2(point.x > 0 ? 0.4f : 0, 1.3f) * roofing.thickness);
  const float end = length / 2 + roofing.overhang;
  const auto span = [&](Vec2 from, Vec2 to, Color color) {
    mesh.quad(Vec3(from, -end), Vec3(to, -end), Vec3(to, end), Vec3(from, end), color);
  };
  mesh.mirrored([&] {
    span(under[0], over[0], roofing.edge);
    for (std::size_t i = 1; i < under.size(); ++i) {
      span(over[i - 1], over[i], roofing.color);
      // The points go in reverse order so that this face looks down.
      span(under[i], under[i - 1], roofing.edge.shaded(0.8f));
      for (const float side : {-1.0f, 1.0f}) {
        // Mirrors z at the far end, so that both verges face outwards.
        const auto verge = mesh.at({0, 0, side * end}, {}, {1, 1, side});
        mesh.quad(Vec3(under[i - 1], 0), Vec3(over[i - 1], 0), Vec3(over[i], 0), Vec3(under[i], 0), roofing.edge);
      }
      if (lod == Lod::Near) drawCourses(mesh, over[i - 1], over[i], 2 * end, roofing.color);
    }
  });
  if (lod == Lod::Far) return;
  // The cap hides the line where the two halves meet.
  mesh.box(Vec3(over.back(), 0), {0.3f + roofing.thickness, 0.26f, 2 * end + 0.1f}, roofing.color.shaded(0.85f));
}

void onWalls(MeshBuilder& mesh, Vec2 size, const std::function<void(int, float)>& draw) {
  for (int wall = 0; wall < 4; ++wall) {
    const float yaw = 90.0f * float(wall);
    // The index swaps with every wall. For a size of 8 by 5, wall 0 stands 2.5 out and is 8 wide,
    // while wall 1 stands 4 out and is 5 wide.
    const auto facing = mesh.at(math::heading(yaw) * size[1 - wall % 2] / 2.0f, {0, yaw, 0});
    draw(wall, size[wall % 2]);
  }
}

void drawBoards(MeshBuilder& mesh, const Gable& outline, Color color) {
  // An even count puts a seam at x = 0, so no board has to span the ridge with its straight top. A
  // half width of 3 gives 8 boards.
  const float half = outline.front().x, count = 2 * std::round(half / 0.75f);
  for (float i = 0; i < count; ++i) {
    const float left = math::lerp(-half, half, i / count), right = math::lerp(-half, half, (i + 1) / count);
    const float shade = (std::fmod(i, 2.0f) > 0 ? 0.95f : 1.03f) + mesh.random.range(-0.025f, 0.025f);
    mesh.quad({right, footingHeight, 0.02f}, {right, heightOf(outline, right), 0.02f},
              {left, heightOf(outline, left), 0.02f}, {left, footingHeight, 0.02f}, color.shaded(shade));
  }
}

void drawStrip(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Color color, float proud) {
  // Half the width, at right angles to the strip, which therefore needs two distinct ends.
  const Vec2 along = glm::normalize(to - from), side = Vec2(along.y, -along.x) * width / 2.0f;
  mesh.quad(Vec3(from + side, proud), Vec3(to + side, proud), Vec3(to - side, proud), Vec3(from - side, proud), color);
}

void drawFrame(MeshBuilder& mesh, Vec2 centre, Vec2 size, float width, Color color) {
  for (const float side : {-0.5f, 0.5f}) {
    // The uprights are shortened by what the crosspieces gain, so the corners don't overlap in the
    // same plane.
    mesh.panel({centre.x + side * size.x, centre.y, 0.16f}, {width, size.y - width}, color);
    mesh.panel({centre.x, centre.y + side * size.y, 0.16f}, {size.x + width, width}, color);
  }
}

void drawWindow(MeshBuilder& mesh, Vec2 centre, Vec2 size, Lod lod, std::optional<Color> shutters) {
  const Color pane = Color::hex(0x5d9bc4);
  mesh.panel(Vec3(centre, 0.08f), size + 0.26f, palette::white);
  mesh.retouched([&] { mesh.panel(Vec3(centre, 0.11f), size, pane); },
                 [top = mesh.toMesh(Vec3(centre, 0)).y](MeshBuilder::Vertex& vertex) {
                   if (vertex.position.y > top) vertex.color = palette::glass;
                 });
  // One panel behind the frame serves as both shutters: half the window's width shows on either
  // side.
  if (shutters) mesh.panel(Vec3(centre, 0.05f), {size.x * 2 + 0.26f, size.y + 0.1f}, *shutters);
  if (lod == Lod::Far) return;
  mesh.panel(Vec3(centre, 0.13f), {0.07f, size.y}, palette::white);
  mesh.panel(Vec3(centre, 0.13f), {size.x, 0.07f}, palette::white);
}

void drawFlowerBox(MeshBuilder& mesh, Vec2 centre, float width) {
  mesh.box(Vec3(centre, 0.2f), {width, 0.26f, 0.36f}, palette::wood);
  const Color blooms[] = {palette::red, palette::leaf, palette::pink, palette::leaf, palette::yellow};
  for (int i = 0; i < 5; ++i) {
    // The five flowers spread evenly about the middle, up to 0.38 of the width away, and stand on
    // the box's top.
    const Vec3 foot{centre.x + width * 0.19f * float(i - 2), centre.y + 0.13f, 0.22f};
    mesh.lathe(foot, {{0.22f, 0}, {0, 0.27f}}, blooms[i], 4);
  }
}

void drawDoor(MeshBuilder& mesh, float x, Color color, Lod lod) {
  // An arch of six corners, whose top edge is 0.55 of the full width.
  const auto arched = [&](float half, float height, float proud, Color paint) {
    mesh.polygon({{x + half, 0, proud},
                  {x + half, height - 0.5f, proud},
                  {x + half * 0.55f, height, proud},
                  {x - half * 0.55f, height, proud},
                  {x - half, height - 0.5f, proud},
                  {x - half, 0, proud}},
                 paint);
  };
  // The larger white shape lies 0.03 behind the door and shows as its surround.
  arched(0.85f, 2.65f, 0.12f, palette::white);
  arched(0.68f, 2.5f, 0.15f, color);
  if (lod == Lod::Far) return;
  mesh.panel({x, 1.85f, 0.17f}, {0.5f, 0.45f}, palette::lamplight);
  mesh.panel({x + 0.45f, 1.15f, 0.17f}, {0.11f, 0.11f}, palette::gold);
  // The step begins below the ground and rises 0.15 above it.
  mesh.block({x, -0.3f, 0.4f}, {2, 0.45f, 0.8f}, palette::stone.shaded(1.1f));
}

void drawBracedDoor(MeshBuilder& mesh, Vec2 centre, Vec2 size, Color color, Lod lod) {
  mesh.panel(Vec3(centre, 0.12f), size, color);
  const float width = 0.09f + size.x * 0.05f;
  drawFrame(mesh, centre, size, width, palette::white);
  for (const float side : {-1.0f, 1.0f}) {
    // The two signs give the two diagonals.
    const Vec2 corner = size * Vec2(side, 1) / 2.0f;
    // At 0.14 the braces lie between the door at 0.12 and the frame at 0.16, which covers their
    // ends.
    drawStrip(mesh, centre - corner, centre + corner, lod == Lod::Near ? width * 0.85f : width, palette::white, 0.14f);
  }
}

void drawChimney(MeshBuilder& mesh, Vec3 base, float height) {
  mesh.block(base, {1, height, 1}, palette::stone)
      .box(base + math::up * height, {1.25f, 0.22f, 1.25f}, palette::darkStone);
  // Starts inside the top plate, so 0.44 of the pot shows above it.
  mesh.block(base + math::up * height, {0.45f, 0.55f, 0.45f}, palette::tile);
}

}  // namespace brindlemoor::art
