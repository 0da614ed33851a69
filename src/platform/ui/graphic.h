#pragma once

#include "platform/ui/rect.h"

namespace brindlemoor::ui {

class Painter;

/// Something that a canvas draws in its object's rectangle: parents first, then children in their order.
class Graphic : public Element {
 public:
  Color color() const { return tint; }
  void setColor(Color color) { tint = color; }
  float alpha() const { return tint.a; }
  void setAlpha(float alpha) { tint.a = alpha; }

  /// Draws into `box`, its rectangle in the painter's present space.
  virtual void paint(Painter& painter, const Box& box) const = 0;

  /// Keeps clicks from what lies behind it, and hands them to the nearest control on or above its object.
  bool blocksClicks = false;

 private:
  void onCreate() override { rect(); }

  Color tint = colors::white;
};

}  // namespace brindlemoor::ui
