#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace brindlemoor::ui {

/// How a partly filled picture grows: from the left, from the bottom, or clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };

/// A sprite, multiplied by a colour.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color color = colors::white) : picture(std::move(sprite)) { setColor(color); }

  const Sprite& sprite() const { return picture; }
  void setSprite(Sprite sprite) { picture = std::move(sprite); }
  /// Gives its rectangle the sprite's native size.
  void setNativeSize() { rect().setSize(picture.nativeSize()); }

  float fillAmount() const { return filled; }
  /// Clamped to 0..1.
  void setFillAmount(float amount) { filled = amount > 0 ? std::min(amount, 1.0f) : 0; }

  void paint(Painter& painter, const Box& box) const override;

  Fill fill = Fill::Horizontal;

 private:
  Sprite picture;
  float filled = 1;
};

}  // namespace brindlemoor::ui
