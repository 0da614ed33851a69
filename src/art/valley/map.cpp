/*
 * Paints the valley from above: first the land, pixel by pixel, then patches, decks, railway,
 * fences, structures and trees over it. Each of those shapes goes through MapPainter::shape, which
 * takes a function for the distance to the shape's edge and blends its colour in by the share of
 * the pixel it covers. What is painted later covers what came before, so the order in paintMap
 * matters.
 */
#include "art/valley/scenery.h"
#include "platform/worker/parallel.h"

namespace brindlemoor::art {
namespace {

/// Paints shapes of the world into a bitmap, with smooth edges.
class MapPainter {
 public:
  // The map runs from -reach to reach on both axes. One pixel size, taken from the width, serves
  // both, so the bitmap has to be square.
  MapPainter(render::Bitmap& bitmap, float reach)
      : bitmap(bitmap), reach(reach), pixelSize(2 * reach / float(bitmap.width)) {}

  Vec2 pointOf(int x, int y) const { return (Vec2(x, y) + 0.5f) * pixelSize - reach; }
  /// How much of a pixel lies inside an edge that is `distance` away.
  float cover(float distance) const { return math::clamp01(0.5f - distance / pixelSize); }

  // `distance` is given points relative to `centre`; `extent` must take in the whole shape, or it
  // is cut off.
  void shape(Vec2 centre, Vec2 extent, Color color, const std::function<float(Vec2)>& distance) {
    // One pixel more on each side leaves room for the smoothed edge.
    const glm::ivec2 low = glm::max((centre - extent + reach) / pixelSize - 1.0f, 0.0f);
    const glm::ivec2 high = glm::min((centre + extent + reach) / pixelSize + 1.0f, float(bitmap.width - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const float share = cover(distance(pointOf(x, y) - centre));
        if (share > 0) bitmap.at(x, y) = render::Pixel::from(math::lerp(bitmap.at(x, y).color(), color, share));
      }
    }
  }
  void dot(Vec2 centre, float radius, Color color) {
    shape(centre, Vec2(radius), color, [&](Vec2 point) { return glm::length(point) - radius; });
  }
  void line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 arm = (to - from) / 2.0f;
    shape(from + arm, glm::abs(arm) + width, color,
          [&](Vec2 point) { return distanceToSegment(point, -arm, arm) - width / 2; });
  }
  void rectangle(const Pose& pose, Vec2 size, Color color) {
    // Turning the offset back puts it on the rectangle's own axes. Half the diagonal is reach
    // enough whichever way it is turned.
    const Quat back = glm::inverse(pose.rotation);
    shape(onMap(pose.position), Vec2(glm::length(size) / 2), color,
          [&](Vec2 point) { return distanceToRectangle(onMap(back * lifted(point)), size); });
  }

 private:
  render::Bitmap& bitmap;
  float reach;
  float pixelSize;
};

Color landColor(const Landscape& land, const MapPainter& painter, Vec2 point) {
  // Three times the depth stands in for the distance from the shore, positive under water. Sand
  // thus starts 1.2 / 3 = 0.4 above the surface, and the deep water colour is reached 2 / 3 below
  // it.
  const float height = land.onLand(point).y, depth = (waterSurface - height) * 3;
  Color color = math::lerp(Color::hex(0x8fca5c), Color::hex(0x4f8f52), math::inverseLerp(2, 16, height));
  color = math::lerp(color, Color::hex(0xe6c88e), painter.cover(land.toDirt.at(point)));
  color = math::lerp(color, palette::sand, painter.cover(-depth - 1.2f));
  return math::lerp(color, math::lerp(palette::glass, palette::water, depth / 2), painter.cover(-depth));
}

void paintDeck(MapPainter& painter, const Deck& deck) {
  painter.rectangle(deck.pose, {deck.width, deck.profile.back().x - deck.profile.front().x},
                    palette::cream.shaded(0.85f));
}

}  // namespace

void paintMap(render::Bitmap& bitmap, const Landscape& land, float reach) {
  MapPainter painter(bitmap, reach);
  // Each row writes its own pixels alone, so rows can run side by side. The shapes below blend
  // with pixels they may share, and go one after another.
  worker::inParallel(bitmap.height, [&](int y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.at(x, y) = render::Pixel::from(landColor(land, painter, painter.pointOf(x, y)));
    }
  });
  const Plan& plan = land.plan;
  for (const Plan::Patch& patch : plan.patches) {
    // landColor has coloured the dirt from toDirt, and flowers have the colour of grass.
    if (patch.kind == Ground::Dirt || patch.kind == Ground::Flowers) continue;
    painter.shape(patch.at, patch.size / 2.0f, groundColor(patch.kind),
                  [&](Vec2 offset) { return patch.distance(patch.at + offset); });
  }
  paintDeck(painter, land.bridge);
  paintDeck(painter, land.platform);
  painter.line(plan.railwayFrom, plan.railwayTo, 2.6f, palette::darkStone);
  for (const auto& [kind, path] : plan.fences) {
    const Color color = kind == Fence::Rail ? palette::darkWood : palette::white;
    for (std::size_t i = 1; i < path.size(); ++i) painter.line(path[i - 1], path[i], 0.9f, color);
  }
  for (const auto& [kind, site] : plan.structures) {
    Solids solids;
    addSolids(solids, kind->solids, land.poseOf(site));
    for (const auto& [shape, pose] : solids) {
      if (shape.kind == physics::Shape::Kind::Box) {
        painter.rectangle(pose, onMap(shape.size), kind->mapColor);
      } else {
        painter.dot(onMap(pose.position), shape.radius(), kind->mapColor);
      }
    }
  }
  const auto crown = [&](Vec2 at, float size) {
    painter.dot(at, 2.7f * size, palette::darkLeaf);
    painter.dot(at + Vec2(-0.35f, 0.35f), 2 * size, palette::leaf);
  };
  for (const auto& trees : land.trees) {
    for (const render::Placement& tree : trees) crown(onMap(tree.position), tree.scale.x);
  }
  // land.trees holds the trees without a name, so taking just the named ones here keeps a tree
  // from being painted twice.
  for (const Plan::SingleTree& tree : plan.trees) {
    if (!tree.name.empty()) crown(tree.at, tree.size);
  }
}

}  // namespace brindlemoor::art
