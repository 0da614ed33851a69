/*
 * Lays out a grid's active children and fits its own rectangle around them, again whenever that
 * list of children changes.
 */
#include "platform/ui/grid_layout.h"

namespace brindlemoor::ui {
namespace {

scene::Objects activeChildren(const scene::Object& object) {
  scene::Objects active;
  for (scene::Object* child : object.children()) {
    if (child->activeSelf()) active.emplace_back(child);
  }
  return active;
}

}  // namespace

void GridLayout::arrange() {
  arranged = activeChildren(object());
  const int count = int(arranged.size()), perRow = std::max(columns, 1);
  // Five children in three columns take 3 by 2 cells. With cells of 100, spacing of 10 and no
  // padding, that makes 320 by 210. The bound at zero matters without children, when only minus
  // the spacing is left.
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow), pitch = cellSize + spacing;
  rect().setSize(glm::max(cells * pitch - spacing, 0.0f) + 2.0f * padding);
  for (int i = 0; i < count; ++i) {
    const Vec2 fromTopLeft = padding + cellSize / 2.0f + Vec2(i % perRow, i / perRow) * pitch;
    Rect& cell = rectOf(*arranged[i]).setAnchor(anchor::topLeft).setPivot(anchor::center);
    cell.setSize(cellSize).setAnchoredPosition({fromTopLeft.x, -fromTopLeft.y});
  }
}

void GridLayout::onLateFrame() {
  if (arranged != activeChildren(object())) arrange();
}

}  // namespace brindlemoor::ui
