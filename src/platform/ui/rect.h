#pragma once

#include "platform/scene/object.h"

namespace brindlemoor::ui {

/// An upright rectangle, y up.
struct Box {
  Vec2 min, max;

  static Box around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  /// The point at these shares of its width and height.
  Vec2 at(Vec2 share) const { return min + size() * share; }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  /// Smaller by that much on every side.
  Box inset(float margin) const { return {min + margin, max - margin}; }
  Box moved(Vec2 offset) const { return {min + offset, max + offset}; }
  bool operator==(const Box&) const = default;
};

/// Points of a rectangle, as shares of its width and height.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// The rectangle of an interface element, in canvas units, fastened to the nearest `Rect` above it. Its pivot is its
/// object's position, so moving either moves the other. It starts 100 by 100, in the middle of its parent.
class Rect : public scene::Component {
 public:
  /// From the anchor to the pivot.
  Vec2 anchoredPosition() const;
  Rect& setAnchoredPosition(Vec2 position);

  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  /// Along an axis on which the anchors lie apart, this is what is added to their distance.
  Rect& setSize(Vec2 size);

  /// These keep the anchored position and the size that was set.
  Rect& setAnchor(Vec2 point) { return setAnchors(point, point); }
  Rect& setAnchors(Vec2 min, Vec2 max);
  Rect& setPivot(Vec2 point);
  Vec2 pivot() const { return pivotShare; }
  /// Covers its parent, but for a margin on every side.
  Rect& stretch(float margin = 0);

  /// In its object's own space, where the pivot is the origin.
  Box box() const;
  /// What it covers in the world; on a screen canvas, in pixels.
  Box worldBox() const;

 private:
  Box parentBox() const;
  Vec2 anchorPoint() const;
  void layOut();
  static void layOutBelow(const scene::Object& object);

  Vec2 anchorMin = anchor::center, anchorMax = anchor::center, pivotShare = anchor::center;
  Vec2 ownSize{100, 100};
  Vec2 anchored;    ///< As last set; the object may have been moved since.
  Vec2 placedAt;    ///< The local position that went with it.
  Vec2 anchoredAt;  ///< Where the anchor lay then.
};

/// The object's `Rect`, which is added if it has none.
Rect& rectOf(scene::Object& object);

/// A component that needs a `Rect` on its object, and adds one if there is none.
class Element : public scene::Component {
 public:
  Rect& rect() const;

 private:
  mutable Ref<Rect> ownRect;
};

}  // namespace brindlemoor::ui
