#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_style.h"

namespace brindlemoor::ui {

/// A label. Its UTF-8 text may hold line breaks, colour emoji and the tags <b> and <color=#RRGGBB>.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = colors::white)
      : style(style), content(std::move(text)) {
    setColor(color);
  }

  const std::string& text() const { return content; }
  void setText(std::string text) { content = std::move(text); }

  void paint(Painter& painter, const Box& box) const override;

  TextStyle style;

 private:
  std::string content;
};

}  // namespace brindlemoor::ui
