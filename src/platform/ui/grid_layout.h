#pragma once

#include "platform/ui/rect.h"

namespace brindlemoor::ui {

/// Keeps its active children in rows of equal cells, from the top left, and its own rectangle just around them.
class GridLayout : public Element {
 public:
  /// Happens by itself late in each frame in which the children have changed.
  void arrange();

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Vec2 padding;
  int columns = 1;

 private:
  void onEnable() override { arrange(); }
  void onLateFrame() override;

  scene::Objects arranged;
};

}  // namespace brindlemoor::ui
