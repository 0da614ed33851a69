/*
 * Keeps each rectangle fastened to its parent's box while letting the object be moved directly as
 * well. It remembers the anchored position, the local position that went with it and where the
 * anchor lay; a local position that differs from the remembered one means the object was moved by
 * other means. Changes to size, anchors or pivot run down the tree, so that everything below is
 * placed again.
 */
#include "platform/ui/rect.h"

namespace brindlemoor::ui {

Vec2 Rect::anchoredPosition() const {
  const Vec2 local = object().localPosition();
  // With the anchor at 50 and the object moved directly to 70, the answer is 20, whatever was set
  // before.
  return local == placedAt ? anchored : local - anchorPoint();
}

Rect& Rect::setAnchoredPosition(Vec2 position) {
  anchored = position;
  anchoredAt = anchorPoint();
  placedAt = anchoredAt + position;
  object().setLocalPosition({placedAt, object().localPosition().z});
  return *this;
}

Vec2 Rect::size() const {
  // The set size is added to the anchors' distance: in a parent 400 wide, anchors at 0 and 1 with
  // a set width of -20 give 380.
  return anchorMin == anchorMax ? ownSize : ownSize + parentBox().size() * (anchorMax - anchorMin);
}

Rect& Rect::setSize(Vec2 size) {
  ownSize = size;
  layOutBelow(object());
  return *this;
}

Rect& Rect::setAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  layOut();
  return *this;
}

Rect& Rect::setPivot(Vec2 point) {
  pivotShare = point;
  layOut();
  return *this;
}

Rect& Rect::stretch(float margin) {
  ownSize = Vec2(-2 * margin);
  pivotShare = anchor::center;
  return setAnchors(anchor::bottomLeft, anchor::topRight).setAnchoredPosition({});
}

Box Rect::box() const {
  const Vec2 extent = size();
  return {-extent * pivotShare, extent * (1.0f - pivotShare)};
}

Box Rect::worldBox() const {
  const Box own = box();
  const Vec2 first = object().toWorld({own.min, 0});
  Box covered{first, first};
  // All four corners are needed because a turned object's extremes may lie at any of them.
  for (const Vec2& corner : {anchor::topLeft, anchor::topRight, anchor::bottomRight}) {
    const Vec2 point = object().toWorld({own.at(corner), 0});
    covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
  }
  return covered;
}

Box Rect::parentBox() const {
  const Ref<Rect> above = object().parent() ? object().parent()->getInParents<Rect>() : nullptr;
  return above ? above->box() : Box{};
}

// Between spread anchors the point lies at the pivot's share; anchors at 0 and 1 with a pivot of
// 0.5 give the parent's middle.
Vec2 Rect::anchorPoint() const { return parentBox().at(anchorMin + (anchorMax - anchorMin) * pivotShare); }

void Rect::layOut() {
  if (anchorPoint() != anchoredAt) {
    const Vec2 local = object().localPosition();
    // An object moved directly keeps its distance from the old anchor: anchor 50, object at 70,
    // new anchor 80 puts it at 100.
    setAnchoredPosition(local == placedAt ? anchored : local - anchoredAt);
  }
  // Runs even if this anchor stayed put, since a changed size moves the anchors of those below.
  layOutBelow(object());
}

void Rect::layOutBelow(const scene::Object& object) {
  for (const scene::Object* child : object.children()) {
    if (const Ref<Rect> rect = child->get<Rect>()) {
      rect->layOut();
    } else {
      // Objects without a rectangle are passed through, because parentBox() looks past them too.
      layOutBelow(*child);
    }
  }
}

Rect& rectOf(scene::Object& object) {
  const Ref<Rect> found = object.get<Rect>();
  return found ? *found : object.add<Rect>().setAnchor(anchor::center);
}

Rect& Element::rect() const {
  if (!ownRect) ownRect = rectOf(object());
  return *ownRect;
}

}  // namespace brindlemoor::ui
