/*
 * Draws fences through a row of posts and makes the solids that go with them. The two rail kinds
 * go through `railFence`, which sets the posts as well as the rails; picket and stone fences are
 * drawn one span at a time, each between two neighbouring posts. Spans start and end at the posts'
 * own heights, so a fence follows sloping ground. Fewer than two posts give no span and no solid.
 */
#include "art/valley/fences.h"

namespace brindlemoor::art {
namespace {

constexpr float fenceHeight = 1.35f;

/// A board seen from both sides, between two points on the ground.
void flatRail(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, float width, Color color) {
  const Vec3 low = math::up * (height - width / 2), high = math::up * (height + width / 2);
  mesh.sheet({from + low, from + high, to + high, to + low}, color);
}

/// Three-sided and open-ended, since its ends are in the posts.
void rail(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Color color) {
  // Points level across the rail. Two posts at the same place, or one straight above the other,
  // would leave no direction to normalise.
  const Vec3 side = math::normalized(glm::cross(math::up, to - from)) * 0.055f;
  // One edge below and two above: a wedge 0.18 high with a flat top 0.11 wide.
  const Vec3 edges[] = {math::up * (height - 0.1f), math::up * (height + 0.08f) - side,
                        math::up * (height + 0.08f) + side};
  for (int i = 0; i < 3; ++i) {
    const Vec3 a = edges[i], b = edges[(i + 1) % 3];
    mesh.quad(from + a, to + a, to + b, from + b, color);
  }
}

void railFence(MeshBuilder& mesh, const std::vector<Vec3>& posts, Color postColor, Color railColor, Lod lod) {
  for (std::size_t i = 0; i < posts.size(); ++i) {
    const Vec3 foot = posts[i] - math::up * 0.2f;
    // The first and last posts are thicker and rise to 1.55 above the ground, against 1.38 for
    // those between.
    const bool endPost = i == 0 || i + 1 == posts.size();
    if (lod == Lod::Near) {
      mesh.block(foot, endPost ? Vec3(0.26f, 1.75f, 0.26f) : Vec3(0.18f, 1.58f, 0.18f), postColor);
    } else {
      mesh.lathe(foot, {{0.18f, 0}, {0, 1.8f}}, postColor, 3);
    }
    // Each later post draws the rails back to the one before it.
    if (i == 0) continue;
    for (const float height : {0.6f, 1.12f}) {
      if (lod == Lod::Near) {
        rail(mesh, posts[i - 1], posts[i], height, railColor);
      } else {
        flatRail(mesh, posts[i - 1], posts[i], height, 0.17f, railColor);
      }
    }
  }
}

void picketSpan(MeshBuilder& mesh, Vec3 from, Vec3 to, Lod lod) {
  // From afar one broad band stands for both the rail and the pickets.
  flatRail(mesh, from, to, 0.65f, lod == Lod::Near ? 0.12f : 0.5f, palette::white);
  if (lod == Lod::Far) return;
  // Rounding fits whole pickets to the span: 3.2 / 0.42 gives 8, which then stand 0.4 apart. A
  // span under 0.21 gets none.
  const float count = std::round(glm::distance(from, to) / 0.42f);
  const Vec3 half = math::normalized(to - from) * 0.11f;
  // Starting at a half leaves half a gap at either end, so the rhythm carries on across a post.
  for (float i = 0.5f; i < count; ++i) {
    const Vec3 foot = math::lerp(from, to, i / count);
    mesh.sheet({foot - half, foot - half + math::up, foot + half + math::up * 1.15f, foot + half}, palette::white);
  }
}

void stoneSpan(MeshBuilder& mesh, Vec3 from, Vec3 to, Lod lod) {
  const float length = glm::distance(from, to);
  // From here on z runs along the wall, from 0 at the first post to `length` at the second.
  const auto along = mesh.at(Pose{from, math::lookRotation(to - from)});
  // From near by this is a dark core that shows in the joints between stones; from afar it is
  // taller and paler and stands for the whole wall. The extra 0.1 closes the corners between
  // spans.
  mesh.block({0, -0.3f, length / 2}, {0.6f, lod == Lod::Near ? 1.1f : 1.45f, length + 0.1f},
             lod == Lod::Near ? palette::darkStone : palette::stone);
  if (lod == Lod::Far) return;
  // `from` and `to` are fractions of the length here and hide the posts of the same names. Each
  // stone is 0.06 short, which leaves the joint.
  const auto stone = [&](float height, float from, float to, float width) {
    const Color color = math::lerp(palette::stone, palette::sand, mesh.random.range(0.0f, 0.35f));
    mesh.block({0, height, (from + to) / 2 * length},
               {width + mesh.random.range(0.0f, 0.12f), mesh.random.range(0.44f, 0.52f), (to - from) * length - 0.06f},
               color.shaded(mesh.random.range(0.88f, 1.08f)));
  };
  // Courses of two, three and four stones, so joints don't line up from one course to the next.
  for (float i = 0; i < 2; ++i) stone(-0.15f, i / 2, (i + 1) / 2, 0.8f);
  for (float i = 0; i < 3; ++i) stone(0.33f, i / 3, (i + 1) / 3, 0.7f);
  for (float i = 0; i < 4; ++i) stone(0.78f, i / 4, (i + 1) / 4, 0.62f);
}

}  // namespace

void drawFence(MeshBuilder& mesh, Fence kind, const std::vector<Vec3>& posts, Lod lod) {
  if (kind == Fence::Rail) return railFence(mesh, posts, palette::wood.shaded(0.85f), palette::wood.shaded(1.1f), lod);
  if (kind == Fence::White) return railFence(mesh, posts, palette::white, palette::white, lod);
  // Starting at 1 also covers an empty list, where `size() - 1` would wrap round.
  for (std::size_t i = 1; i < posts.size(); ++i) {
    (kind == Fence::Picket ? picketSpan : stoneSpan)(mesh, posts[i - 1], posts[i], lod);
  }
}

Solids fenceSolids(Fence kind, const std::vector<Vec3>& posts) {
  Solids solids;
  for (std::size_t i = 1; i < posts.size(); ++i) {
    solids.push_back(solidWall(posts[i - 1], posts[i], kind == Fence::Stone ? 0.8f : 0.3f, fenceHeight));
  }
  return solids;
}

}  // namespace brindlemoor::art
