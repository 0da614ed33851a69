#pragma once

#include "platform/ui/rect.h"

namespace brindlemoor::scenes::theme {

/// To keep free for adverts, in canvas units: the banner at the top centre, and the medium rectangle at the bottom
/// left.
inline constexpr Vec2 bannerSize{480, 75}, mediumRectangleSize{450, 375};
/// The widest that a panel in the middle may be while the medium rectangle is up.
inline constexpr float widestBesideAdvert = 980;

/// Where the middle of a piece lies in its parent, and how large the piece is: `topRight(90, 90).sized(120)`.
/// The screen is at least 1920 by 1080: 1440 high at 4:3, and 2520 wide at 21:9.
struct Place {
  /// Without a size, each kind of piece has one of its own.
  [[nodiscard]] Place sized(float width, float height) const { return {anchor, position, {width, height}}; }
  [[nodiscard]] Place sized(float side) const { return sized(side, side); }
  [[nodiscard]] Place moved(float x, float y) const { return {anchor, position + Vec2(x, y), size, stretches}; }

  Vec2 anchor = ui::anchor::center;
  Vec2 position{};
  Vec2 size{};
  bool stretches = false;
};

/// From the middle of the parent, y up.
inline Place at(float x = 0, float y = 0) { return {ui::anchor::center, {x, y}}; }
/// From an edge or a corner. Distances from an edge count inwards; along an edge, from its middle to the right or up.
inline Place top(float x, float down) { return {ui::anchor::top, {x, -down}}; }
inline Place bottom(float x, float up) { return {ui::anchor::bottom, {x, up}}; }
inline Place left(float in, float y) { return {ui::anchor::left, {in, y}}; }
inline Place right(float in, float y) { return {ui::anchor::right, {-in, y}}; }
inline Place topLeft(float in, float down) { return {ui::anchor::topLeft, {in, -down}}; }
inline Place topRight(float in, float down) { return {ui::anchor::topRight, {-in, -down}}; }
inline Place bottomLeft(float in, float up) { return {ui::anchor::bottomLeft, {in, up}}; }
inline Place bottomRight(float in, float up) { return {ui::anchor::bottomRight, {-in, up}}; }
/// All of the parent, but for a margin at the sides and one at the top and bottom.
inline Place whole(float sides = 0, float ends = 0) { return {ui::anchor::center, {}, {-2 * sides, -2 * ends}, true}; }

/// How far from the middle of a row of `count` pieces, `pitch` apart, the one at `index` lies.
inline float spread(int index, int count, float pitch) { return (float(index) - float(count - 1) / 2) * pitch; }

/// An object, or any component for the object it sits on, so that one piece can be put straight into another.
class Node {
 public:
  Node(scene::Object& object) : target(object) {}
  Node(const scene::Component& component) : target(component.object()) {}

  scene::Object& operator*() const { return target; }
  scene::Object* operator->() const { return &target; }

 private:
  scene::Object& target;
};

}  // namespace brindlemoor::scenes::theme
